#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Animator;
}

/// The washing machine: its wash cycle runs while its door is closed; the cycle's animation tells
/// the drum to wash at the point the laundry is done.
class Machine_WashingMachine : public dh::Component {
  DH_COMPONENT(Machine_WashingMachine)
 public:
  dh::Ref<dh::Component> WashingMachineDoor;  ///< the door that drives it (an ENV_Door)
  dh::Ref<dh::Animator> myAnimator;           ///< the wash cycle

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  /// "Deactivate" when the door has opened, "Activate" when it has closed.
  void TriggerWashCycle(bool open);
};
