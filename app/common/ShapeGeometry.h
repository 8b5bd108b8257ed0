#pragma once
// Geometry of what the front-ends draw, worked out in the unit square of an item's rectangle
// (u from its left edge to its right, v from its bottom to its top, both 0..1), so that one set
// of triangles serves any position, rotation, flip and size on screen. Every shape is convex and
// contains the rectangle's centre, which the fills rely on.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace dh::app {

/// The outline of a drawn shape, counter-clockwise, for a rectangle `pixels` wide and high on
/// screen; `inset` pixels are taken off every side (for a border). Curves get enough points to
/// look smooth at that size. Empty when nothing is left after the inset.
std::vector<Vec2> ShapeOutline(SpriteShape shape, Vec2 pixels, float cornerRadius, float inset = 0);

/// Triangles (three points each) covering the part of a convex outline that a fill shows:
/// all of it for Whole; up to `amount` of the width from the left (Horizontal) or of the height
/// from the bottom (Vertical); a pie from twelve o'clock clockwise (Radial).
std::vector<Vec2> FillTriangles(const std::vector<Vec2>& outline, FillMethod method, float amount);

}  // namespace dh::app
