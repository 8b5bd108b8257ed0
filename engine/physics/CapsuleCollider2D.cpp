/*
 * Builds a capsule as a centre, an axis and a radius from the scaled size, with the rounded ends
 * kept inside that size.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeGeometry.h"

namespace dh {

ShapeGeometry CapsuleCollider2D::ShapeAt(Vec2 position, float rotation, Vec2 scale) const {
  const Vec2 center = position + Rotate({offset.x * scale.x, offset.y * scale.y}, rotation);
  const float width = size.x * std::abs(scale.x);
  const float height = size.y * std::abs(scale.y);
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float along = vertical ? height : width;
  const float across = vertical ? width : height;
  const float radius = std::min(along, across) * 0.5f;  // the shape stays inside its size
  const Vec2 axis = Rotate(vertical ? Vec2{0, 1} : Vec2{1, 0}, rotation);
  // Vertical 0.5 by 1 gives radius 0.25 and half-length 0.25; vertical 1 by 0.5 gives half-length
  // 0, a circle.
  return ShapeGeometry::Capsule(center, axis, along * 0.5f - radius, radius);
}

void CapsuleCollider2D::ReflectShape(Reflector& r) {
  r.field("size", size);
  r.field("direction", direction);
}

}  // namespace dh
