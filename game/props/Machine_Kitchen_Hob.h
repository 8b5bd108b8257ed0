#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

/// The hob: its burner switch tells it when the burners go on or off, and it tells every frying
/// pan that listens.
class Machine_Kitchen_Hob : public dh::Component {
  DH_COMPONENT(Machine_Kitchen_Hob)
 public:
  using BurnersSwitchedOn = dh::Event<>;
  using BurnersSwitchedOff = dh::Event<>;
  inline static dh::PerRun<BurnersSwitchedOn> OnActivateBurners;
  inline static dh::PerRun<BurnersSwitchedOff> OnDeactivateBurners;

  bool isOn = false;

  void Reflect(dh::Reflector& r) override;
  void BurnersTapped(bool switchedOn);
};
