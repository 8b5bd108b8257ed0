/*
 * Sorts the first touch into tap, pan or neither and raises the matching event. Update passes each
 * phase on, TouchHeld makes the decision while the finger is down, and TouchLifted announces the
 * result and resets both flags for the next touch.
 */
#include "game/input/UserInputHandler.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

void UserInputHandler::Reflect(dh::Reflector& r) {
  r.field("tapMaxMovement", tapMaxMovement);
  r.field("panMinTime", panMinTime);
  r.field("startTime", startTime);
  r.field("movement", movement);
  r.field("tapGestureFailed", tapGestureFailed);
  r.field("panGestureRecognized", panGestureRecognized);
}

void UserInputHandler::Update() {
  const auto& touches = world().System<dh::Input>().Touches();
  if (touches.empty()) return;
  const dh::Touch& touch = touches.front();
  switch (touch.phase) {
    case dh::TouchPhase::Began:
      startTime = static_cast<float>(world().Time().Now());
      movement = {0, 0};
      break;
    case dh::TouchPhase::Moved:
    case dh::TouchPhase::Stationary:
      TouchHeld(touch);
      break;
    case dh::TouchPhase::Ended:
    case dh::TouchPhase::Canceled:
      TouchLifted(touch);
      break;
  }
}

void UserInputHandler::TouchHeld(const dh::Touch& touch) {
  // Adds signed steps, so this is net displacement: 30 pixels right and 30 back gives 0.
  movement = movement + touch.deltaPosition;
  if (panGestureRecognized) {
    OnPanHeld->Raise(touch);
  } else if (world().Time().Now() - startTime > panMinTime) {
    tapGestureFailed = true;
    panGestureRecognized = true;
    OnPanBegan->Raise(touch);
  } else if (movement.Length() > tapMaxMovement) {
    tapGestureFailed = true;
  }
}

void UserInputHandler::TouchLifted(const dh::Touch& touch) {
  if (panGestureRecognized)
    OnPanEnded->Raise(touch);
  else if (!tapGestureFailed)
    OnTap->Raise(touch);
  tapGestureFailed = false;
  panGestureRecognized = false;
}
