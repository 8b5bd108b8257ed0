/*
 * Judges shapes by area alone. An outline is made in the item's unit square, a fill turns it into
 * triangles, and their summed area is compared with the share that should show, so another way of
 * cutting the triangles passes as long as it covers as much.
 */
#include "app/common/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using dh::FillMethod;
using dh::SpriteShape;
using dh::Vec2;

float Area(const std::vector<Vec2>& triangles) {
  float area = 0;
  // Every three points are one triangle; an empty list gives an area of 0.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // The absolute value makes the winding irrelevant, but overlapping triangles count twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Areas in the unit square of the item: the fills show the part they say, of any shape.
TEST(ShapeGeometryTest, FillsCoverTheirShareOfTheShape) {
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    SpriteShape shape;
    FillMethod fill;
    float amount;
    float area;
  };
  const Case cases[] = {
      {SpriteShape::Rectangle, FillMethod::Whole, 0.3f, 1},
      {SpriteShape::Rectangle, FillMethod::Horizontal, 0.25f, 0.25f},
      {SpriteShape::Rectangle, FillMethod::Vertical, 0.6f, 0.6f},
      {SpriteShape::Rectangle, FillMethod::Radial, 0.25f, 0.25f},
      {SpriteShape::Rectangle, FillMethod::Radial, 0.6f, 0.6f},
      {SpriteShape::Rectangle, FillMethod::Horizontal, 0, 0},
      {SpriteShape::Rectangle, FillMethod::Radial, 1.5f, 1},
      {SpriteShape::Ellipse, FillMethod::Whole, 1, pi / 4},
      {SpriteShape::Ellipse, FillMethod::Vertical, 0.5f, pi / 8},
      {SpriteShape::Ellipse, FillMethod::Radial, 0.5f, pi / 8},
      {SpriteShape::RoundedRectangle, FillMethod::Whole, 1, 1 - (4 - pi) * 0.2f * 0.2f},
  };
  for (const Case& c : cases) {
    // The item is square, so the corner radius of 0.2 cuts the same share off both axes: 1 - (4 -
    // pi) x 0.04 is about 0.966.
    const auto outline = dh::app::ShapeOutline(c.shape, {200, 200}, 0.2f);
    EXPECT_NEAR(Area(dh::app::FillTriangles(outline, c.fill, c.amount)), c.area, 0.01f)
        << static_cast<int>(c.shape) << " " << static_cast<int>(c.fill) << " " << c.amount;
  }
}

TEST(ShapeGeometryTest, ABorderInsetLeavesAShapeInsideOrNothing) {
  // An inset of 5 on every side leaves 90 x 40 of 100 x 50, which is 0.9 x 0.8 of the unit square.
  const auto inner = dh::app::ShapeOutline(SpriteShape::Rectangle, {100, 50}, 0, 5);
  EXPECT_NEAR(Area(dh::app::FillTriangles(inner, FillMethod::Whole, 1)), 0.9f * 0.8f, 1e-4f);
  // An inset of 4 uses up the whole radius of an 8 x 8 ellipse, so no outline is left.
  EXPECT_TRUE(dh::app::ShapeOutline(SpriteShape::Ellipse, {8, 8}, 0, 4).empty());
}

}  // namespace
