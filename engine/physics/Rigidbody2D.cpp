/*
 * Passes a body's changes of state on to the physics world. Enabling, disabling and the simulated
 * switch go through BodyChanged, with a flag for whether the body should take part; destruction
 * goes through RemoveBody.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace dh {

void Rigidbody2D::SetKinematic(bool kinematic) {
  if (kinematic) velocity = {};
  isKinematic = kinematic;
}

void Rigidbody2D::SetSimulated(bool on) {
  if (simulated == on) return;
  simulated = on;
  // A body that already has a slot is reported even while disabled.
  if (slot_ < 0 && !IsActiveAndEnabled()) return;  // the physics world learns of it when enabled
  world().System<PhysicsWorld>().BodyChanged(*this, on && IsActiveAndEnabled());
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  return world().System<PhysicsWorld>().IsTouching(*this, other);
}

void Rigidbody2D::Reflect(Reflector& r) {
  r.field("isKinematic", isKinematic);
  r.field("simulated", simulated);
  r.field("gravityScale", gravityScale);
}

void Rigidbody2D::OnEnable() {
  // Passes the flag, so a body enabled with simulated off stays out.
  world().System<PhysicsWorld>().BodyChanged(*this, simulated);
}

void Rigidbody2D::OnDisable() {
  world().System<PhysicsWorld>().BodyChanged(*this, false);
}

void Rigidbody2D::OnDestroy() {
  world().System<PhysicsWorld>().RemoveBody(*this, true);
}

}  // namespace dh
