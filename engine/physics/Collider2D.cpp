/*
 * Ties a collider's registration in PhysicsWorld to its being enabled, and works out its world
 * shape from the transform on every call, leaving the geometry to ShapeAt.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"

namespace dh {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  return GetComponentInParent<Rigidbody2D>(true);
}

ShapeGeometry Collider2D::WorldShape() const {
  const Transform& t = transform();
  const Vec3 position = t.Position();
  const Vec3 scale = t.LossyScale();
  if (scale.x == 0 || scale.y == 0) {
    ShapeGeometry hidden;
    hidden.center = position.xy();
    return hidden;
  }
  return ShapeAt(position.xy(), t.Rotation(), {scale.x, scale.y});
}

Bounds2D Collider2D::Bounds() const {
  return WorldShape().Aabb();
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  // An unregistered collider has proxy_ at -1. The body needs its own check because a body leaving
  // physics only parks its colliders, which keep their proxies.
  if (proxy_ < 0) return false;
  if (const Rigidbody2D* body = AttachedRigidbody(); body && !(body->simulated && body->IsActiveAndEnabled()))
    return false;
  return WorldShape().Contains(p);
}

void Collider2D::Reflect(Reflector& r) {
  r.field("isTrigger", isTrigger);
  r.field("offset", offset);
  ReflectShape(r);
}

void Collider2D::OnEnable() {
  world().System<PhysicsWorld>().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (proxy_ >= 0) world().System<PhysicsWorld>().RemoveCollider(*this, true);
}

void Collider2D::OnDestroy() {
  // After an earlier OnDisable this does nothing, since RemoveCollider has reset proxy_ to -1.
  OnDisable();
}

}  // namespace dh
