/*
 * Places a circle in the world; rotation matters only through the offset, which turns about the
 * position.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeGeometry.h"

namespace dh {

ShapeGeometry CircleCollider2D::ShapeAt(Vec2 position, float rotation, Vec2 scale) const {
  const Vec2 center = position + Rotate({offset.x * scale.x, offset.y * scale.y}, rotation);
  // Radius 0.5 at scale (2, -3) becomes 1.5.
  return ShapeGeometry::Circle(center, radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CircleCollider2D::ReflectShape(Reflector& r) {
  r.field("radius", radius);
}

}  // namespace dh
