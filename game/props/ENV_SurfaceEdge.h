#pragma once
#include "engine/core/Component.h"

/// Marks the end of a furniture surface for scene authors; nothing in play reads it.
class ENV_SurfaceEdge : public dh::Component {
  DH_COMPONENT(ENV_SurfaceEdge)
 public:
  DH_NESTED_ENUM(Side, Right, Left)

  dh::Vec2 edgePosition;
  Side thisSide = Side::Right;

  void Reflect(dh::Reflector& r) override;
};
