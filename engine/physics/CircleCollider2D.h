#pragma once
#include "engine/physics/Collider2D.h"

namespace dh {

/// A circle of `radius` centred on `offset`; a non-uniform scale uses the larger axis.
class CircleCollider2D : public Collider2D {
  DH_COMPONENT(CircleCollider2D)
  float radius = 0.5f;

 protected:
  ShapeGeometry ShapeAt(Vec2 position, float rotation, Vec2 scale) const override;
  void ReflectShape(Reflector& r) override;
};

}  // namespace dh
