/*
 * Turns the box's local size and offset into world geometry for a given pose.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeGeometry.h"

namespace dh {

ShapeGeometry BoxCollider2D::ShapeAt(Vec2 position, float rotation, Vec2 scale) const {
  const Vec2 center = position + Rotate({offset.x * scale.x, offset.y * scale.y}, rotation);
  // Mirroring by a negative scale moves the offset across, but half extents must stay positive.
  const Vec2 half{size.x * std::abs(scale.x) * 0.5f, size.y * std::abs(scale.y) * 0.5f};
  return ShapeGeometry::Box(center, Rotate({1, 0}, rotation), half);
}

void BoxCollider2D::ReflectShape(Reflector& r) {
  r.field("size", size);
}

}  // namespace dh
