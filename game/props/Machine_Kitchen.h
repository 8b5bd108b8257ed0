#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class SpriteRenderer;
}

/// A kitchen light that its door switches: lit while the door is closed. No door calls the generic
/// one; the oven is the same machine by its own name.
class Machine_Kitchen : public dh::Component {
  DH_COMPONENT(Machine_Kitchen)
 public:
  dh::Ref<dh::Component> OvenDoor;  ///< the door that drives it (an ENV_Door)
  dh::Ref<dh::SpriteRenderer> OvenLight;

  void Reflect(dh::Reflector& r) override;
  /// Shows the light when `lightsOn` (the door has just closed), hides it otherwise.
  void TriggerLights(bool lightsOn);
};
