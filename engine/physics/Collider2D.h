#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or an
// ancestor; without one it is static. Its shape follows the object's world position, rotation and
// lossy scale (a scale of 0 on either axis leaves it overlapping nothing). Contacts, queries and the
// rules that pair colliders live in PhysicsWorld.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace dh {

class Rigidbody2D;
struct ShapeGeometry;

/// A 2D shape on a scene object that takes part in trigger contacts and point and ray queries.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  ///< shape centre in the object's local space

  /// The nearest Rigidbody2D on this object or an ancestor, or null (a static collider).
  Rigidbody2D* AttachedRigidbody() const;
  /// World bounds of the shape at the object's current pose.
  Bounds2D Bounds() const;
  /// Whether the shape at the object's current pose contains p; false while the collider takes no
  /// part in physics (disabled, inactive, its body not simulated, or scaled to nothing).
  bool OverlapPoint(Vec2 p) const;
  /// The shape in world space at the object's current pose.
  ShapeGeometry WorldShape() const;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// The shape in world space for a pose (position, rotation in degrees, lossy scale).
  virtual ShapeGeometry ShapeAt(Vec2 position, float rotation, Vec2 scale) const = 0;
  /// The concrete collider's own fields, after isTrigger and offset.
  virtual void ReflectShape(Reflector& r) {}

 private:
  friend class PhysicsWorld;
  int32_t proxy_ = -1;  // slot in the physics world while registered
};

}  // namespace dh
