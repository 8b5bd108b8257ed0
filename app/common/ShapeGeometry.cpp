/*
 * Builds outlines of shapes and cuts them into triangles for full or partial fills. ShapeOutline
 * works in pixels, so that curves and corners suit the size on screen, and scales the points to
 * the unit square at the end. FillTriangles takes such an outline and fans it whole, clips it with
 * a straight line, or sweeps a pie around the centre. Convexity is what lets a fan from one point
 * cover a shape without spilling outside it.
 */
#include "app/common/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dh::app {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Points on a quarter circle, enough that no straight piece is longer than a few pixels.
int ArcSegments(float radiusPixels) {
  // One segment for every 3 pixels of radius, within 2 to 16: a radius of 30 gives 10.
  return std::clamp(static_cast<int>(radiusPixels / 3), 2, 16);
}

std::vector<Vec2> RectangleOutline(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<Vec2> RoundedOutline(float x0, float y0, float x1, float y1, float radius) {
  // The radius can be at most half the shorter side, or opposite arcs would overlap: a 100 x 40
  // box asked for 30 gets 20. A radius near zero, or negative after an inset, falls back to square
  // corners.
  radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  if (radius <= 0.5f) return RectangleOutline(x0, y0, x1, y1);
  const int segments = ArcSegments(radius);
  // Corner centres counter-clockwise from the bottom right, each with the angle its arc starts at.
  const Vec2 centres[4] = {{x1 - radius, y0 + radius},
                           {x1 - radius, y1 - radius},
                           {x0 + radius, y1 - radius},
                           {x0 + radius, y0 + radius}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    // The arcs start at -90, 0, 90 and 180 degrees. Both ends of each arc are included, so the
    // straight sides come from joining one arc's last point to the next one's first.
    const float start = -kTwoPi / 4 + corner * kTwoPi / 4;
    for (int i = 0; i <= segments; ++i) {
      const float a = start + (kTwoPi / 4) * i / segments;
      points.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return points;
}

std::vector<Vec2> EllipseOutline(float x0, float y0, float x1, float y1) {
  const float rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
  // About one point for every 4 pixels around a circle of the larger radius: a radius of 50 gives
  // 314 / 4, so 78 points.
  const int count = std::clamp(static_cast<int>(kTwoPi * std::max(rx, ry) / 4), 12, 128);
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    const float a = kTwoPi * i / count;
    points.push_back({x0 + rx + rx * std::cos(a), y0 + ry + ry * std::sin(a)});
  }
  return points;
}

// Keeps the part of a convex polygon where `side(p)` is not negative (side is linear along edges).
template <class Side>
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, Side side) {
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    // An edge that changes sides adds its crossing point. With sa = 0.2 and sb = -0.6 that lies
    // 0.2 / 0.8, a quarter of the way from a to b. The signs differ here, so the divisor cannot be
    // zero.
    if ((sa >= 0) != (sb >= 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return out;
}

std::vector<Vec2> Fan(const std::vector<Vec2>& polygon) {
  std::vector<Vec2> triangles;
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    triangles.push_back(polygon[0]);
    triangles.push_back(polygon[i]);
    triangles.push_back(polygon[i + 1]);
  }
  return triangles;
}

// Angle of a point about the centre, clockwise from straight up, in [0, 2 pi).
float ClockAngle(Vec2 p) {
  // With x passed before y, zero points up and angles grow clockwise: the middle of the right edge
  // gives a quarter turn, and the middle of the left edge gives minus a quarter, which becomes
  // three quarters.
  const float a = std::atan2(p.x - 0.5f, p.y - 0.5f);
  return a < 0 ? a + kTwoPi : a;
}

// Where the ray from the centre at a clock angle leaves the convex polygon.
Vec2 BoundaryAt(const std::vector<Vec2>& polygon, float angle) {
  const Vec2 c{0.5f, 0.5f};
  const Vec2 d{std::sin(angle), std::cos(angle)};
  float nearest = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], e = polygon[(i + 1) % polygon.size()] - a;
    const float denom = d.x * e.y - d.y * e.x;
    // An edge parallel to the ray, or one of no length, has no single crossing and would divide by
    // about zero.
    if (std::abs(denom) < 1e-12f) continue;
    const Vec2 ac = a - c;
    const float t = (ac.x * e.y - ac.y * e.x) / denom;
    const float s = (ac.x * d.y - ac.y * d.x) / denom;
    // Here t is the distance along the ray and s the place on the edge from 0 to 1. The slack on s
    // keeps a ray through a corner from slipping between two edges. A nearest of 0 means no hit
    // yet.
    if (t > 0 && s >= -1e-6f && s <= 1 + 1e-6f) nearest = nearest == 0 ? t : std::min(nearest, t);
  }
  return c + d * nearest;
}

// Needs the centre inside the polygon. For the unit square and an amount of 0.25, the rim is (0.5,
// 1), (1, 1), (1, 0.5), which makes two triangles. They run clockwise, while Fan keeps the
// outline's own direction.
std::vector<Vec2> RadialFill(const std::vector<Vec2>& polygon, float amount) {
  const float limit = amount * kTwoPi;
  std::vector<std::pair<float, Vec2>> rim;
  for (const Vec2& p : polygon) {
    const float a = ClockAngle(p);
    // Corners exactly at either end are left out, since the two boundary points added below stand
    // there already.
    if (a > 0 && a < limit) rim.push_back({a, p});
  }
  rim.push_back({0, BoundaryAt(polygon, 0)});
  rim.push_back({limit, BoundaryAt(polygon, limit)});
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vec2> triangles;
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
    triangles.push_back({0.5f, 0.5f});
    triangles.push_back(rim[i].second);
    triangles.push_back(rim[i + 1].second);
  }
  return triangles;
}

}  // namespace

std::vector<Vec2> ShapeOutline(SpriteShape shape, Vec2 pixels, float cornerRadius, float inset) {
  const float w = std::max(pixels.x, 1e-3f), h = std::max(pixels.y, 1e-3f);
  const float x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
  if (x1 <= x0 || y1 <= y0) return {};
  std::vector<Vec2> points;
  switch (shape) {
    case SpriteShape::Rectangle:
      points = RectangleOutline(x0, y0, x1, y1);
      break;
    case SpriteShape::RoundedRectangle:
      // The corner radius is a share of the shorter side. Taking the inset off keeps the inner
      // arcs on the same centres as the outer ones: at 200 x 100 with 0.2 and an inset of 4, the
      // radius is 16 around a centre still 20 from each side.
      points = RoundedOutline(x0, y0, x1, y1, std::max(0.0f, cornerRadius) * std::min(w, h) - inset);
      break;
    case SpriteShape::Ellipse:
      points = EllipseOutline(x0, y0, x1, y1);
      break;
  }
  // Divides by the full size, not the inset one, so the border's gap survives: 4 pixels of 200
  // become 0.02.
  for (Vec2& p : points) p = {p.x / w, p.y / h};
  return points;
}

std::vector<Vec2> FillTriangles(const std::vector<Vec2>& outline, FillMethod method, float amount) {
  if (outline.size() < 3) return {};
  if (method == FillMethod::Whole || amount >= 1) return Fan(outline);
  // Written as a negation so that a NaN amount also fills nothing.
  if (!(amount > 0)) return {};
  switch (method) {
    case FillMethod::Horizontal:
      return Fan(ClipConvex(outline, [&](Vec2 p) { return amount - p.x; }));
    case FillMethod::Vertical:
      return Fan(ClipConvex(outline, [&](Vec2 p) { return amount - p.y; }));
    case FillMethod::Radial:
      return RadialFill(outline, amount);
    case FillMethod::Whole:
      break;
  }
  return Fan(outline);
}

}  // namespace dh::app
