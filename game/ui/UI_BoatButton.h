#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Button;
}

/// The boat button: back to the hotel's ground floor. It refuses further presses, shows the
/// curtain, waits a second, shows the drawer button and loads scene 1.
class UI_BoatButton : public dh::Component {
  DH_COMPONENT(UI_BoatButton)

  static constexpr int kHotelGroundFloor = 1;
  static constexpr float kWaitBeforeLoad = 1;

  dh::Ref<dh::Button> myButton;

  void Reflect(dh::Reflector& r) override;

  void ReturnToHotel();

 private:
  dh::Routine CurtainThenLoad(uint64_t change);
};
