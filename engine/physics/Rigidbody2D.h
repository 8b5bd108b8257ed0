#pragma once
// A 2D rigid body: dynamic bodies fall with gravity times gravityScale and move by velocity;
// kinematic bodies move only when their transform is set. The transform is the body's pose: the
// physics step reads it and writes the integrated position back.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dh {

class Collider2D;

/// Makes the colliders of its object and of descendants without a nearer body move as one body.
class Rigidbody2D : public Component {
  DH_COMPONENT(Rigidbody2D)
  bool isKinematic = false;
  /// Scene data; at run time change it with SetSimulated, which ends contacts at once.
  bool simulated = true;
  float gravityScale = 1;
  Vec2 velocity;  ///< world units per second

  /// Switching keeps every contact; made kinematic, the body stays where it is with zero velocity.
  void SetKinematic(bool kinematic);
  /// Off: the body and its colliders leave physics and their contacts end now. On: contacts that
  /// overlap begin at the next physics step.
  void SetSimulated(bool on);
  /// Whether any of this body's colliders touches `other` right now (see PhysicsWorld::IsTouching).
  bool IsTouching(const Collider2D& other) const;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  int32_t slot_ = -1;  // slot in the physics world while known to it
};

}  // namespace dh
