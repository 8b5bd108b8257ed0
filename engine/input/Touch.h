#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace dh {

DH_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// One finger in this frame's touch list.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       ///< screen pixels, origin bottom-left, y up
  Vec2 deltaPosition;  ///< change since the finger's previous frame
};

/// The single pointer: the mouse on the desktop (finger 0), the first finger on touch screens.
struct Pointer {
  Vec2 position;
  bool pressed = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  int fingerId = -1;  ///< the finger it follows while pressed
};

}  // namespace dh
