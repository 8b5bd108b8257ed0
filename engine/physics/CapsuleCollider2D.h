#pragma once
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

namespace dh {

DH_ENUM(CapsuleDirection2D, Vertical, Horizontal)

/// A rectangle of `size` with fully rounded ends along `direction`; when it is no longer along
/// `direction` than across, the circle that fits inside `size`.
class CapsuleCollider2D : public Collider2D {
  DH_COMPONENT(CapsuleCollider2D)
  Vec2 size{0.5f, 1};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

 protected:
  ShapeGeometry ShapeAt(Vec2 position, float rotation, Vec2 scale) const override;
  void ReflectShape(Reflector& r) override;
};

}  // namespace dh
