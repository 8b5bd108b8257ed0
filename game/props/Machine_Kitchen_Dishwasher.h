#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class ParticleSystem;
class SpriteRenderer;
}  // namespace dh

/// The dishwasher: its drawer is out, and sparkles, while its door is open.
class Machine_Kitchen_Dishwasher : public dh::Component {
  DH_COMPONENT(Machine_Kitchen_Dishwasher)
 public:
  dh::Ref<dh::Component> DishwasherDoor;  ///< the door that drives it (an ENV_Door)
  dh::Ref<dh::SpriteRenderer> DishwasherDrawer;
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< the sparkle

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void TriggerParticleEffect(bool open);
};
