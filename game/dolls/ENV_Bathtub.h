#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Animator;
class ParticleSystem;
}  // namespace dh

/// A bathtub that a tap fills with running water and the next tap empties.
class ENV_Bathtub : public dh::Component {
  DH_COMPONENT(ENV_Bathtub)
 public:
  bool bathtubIsActive = false;
  dh::Ref<dh::Animator> myAnimator;
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< the water

  void Reflect(dh::Reflector& r) override;
  void ActivateBathtub();
};
