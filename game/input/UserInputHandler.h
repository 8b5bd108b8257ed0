#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace dh {
struct Touch;
}

/// Tells taps from pans of the first finger and announces them to whoever listens. A touch held
/// longer than `panMinTime` is a pan, moving or not; a shorter one is a tap unless it travelled
/// more than `tapMaxMovement`, in which case it is neither.
class UserInputHandler : public dh::Component {
  DH_COMPONENT(UserInputHandler)

  using TouchEvent = dh::Event<const dh::Touch&>;
  inline static dh::PerRun<TouchEvent> OnTap;
  inline static dh::PerRun<TouchEvent> OnPanBegan;
  inline static dh::PerRun<TouchEvent> OnPanHeld;
  inline static dh::PerRun<TouchEvent> OnPanEnded;

  float tapMaxMovement = 50;  ///< screen pixels
  float panMinTime = 0.4f;    ///< seconds
  float startTime = 0;
  dh::Vec2 movement;  ///< finger travel since it went down, screen pixels
  bool tapGestureFailed = false;
  bool panGestureRecognized = false;

  void Reflect(dh::Reflector& r) override;
  void Update() override;

 private:
  void TouchHeld(const dh::Touch& touch);
  void TouchLifted(const dh::Touch& touch);
};
