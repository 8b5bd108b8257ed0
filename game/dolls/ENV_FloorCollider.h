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
};
