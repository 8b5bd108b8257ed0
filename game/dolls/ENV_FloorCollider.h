#pragma once
#include "engine/core/Component.h"

/// Marks a floor trigger with its floor level and with who may rest on it.
class ENV_FloorCollider : public dh::Component {
  DH_COMPONENT(ENV_FloorCollider)
 public:
  DH_NESTED_ENUM(FloorCollidesWith, Both, Doll, Prop)

  FloorCollidesWith collidesWith = FloorCollidesWith::Both;
  int floorColliderLevel = 1;  ///< floor level code: sorting layer and depth of what rests here

  void Reflect(dh::Reflector& r) override;
  /// The floor of last resort (FloorCatch) knows the floors in the scene.
  void OnEnable() override;
  void OnDisable() override;

  /// A foot meeting `surface` takes the level and carrying rule of the surface's floor collider;
  /// a surface without one leaves both as they were, so the foot keeps the previous floor's.
  static void ReadLevel(const dh::GameObject& surface, int& level, int& collidesWith);
};
