#pragma once
#include "engine/physics/Collider2D.h"

namespace dh {

/// A rectangle of `size` (local units) centred on `offset`.
class BoxCollider2D : public Collider2D {
  DH_COMPONENT(BoxCollider2D)
  Vec2 size{1, 1};

 protected:
  ShapeGeometry ShapeAt(Vec2 position, float rotation, Vec2 scale) const override;
  void ReflectShape(Reflector& r) override;
};

}  // namespace dh
