#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Animator;
}

/// An object that the pointer switches on and off by pressing it: each press plays its animation's
/// "activate" or "deactivate" in turn.
class FixedTapable : public dh::Component {
  DH_COMPONENT(FixedTapable)

  bool FT_active = false;
  dh::Ref<dh::Animator> myAnimator;

  void Reflect(dh::Reflector& r) override;
  void OnPointerDown() override;
};
