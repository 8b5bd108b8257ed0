#pragma once
#include <SDL.h>

#include "app/desktop/FingerSlots.h"
#include "engine/core/Math.h"

namespace dh {
class Input;
}

namespace dh::app {

/// Turns SDL's mouse and touch events into the game's fingers: touches become fingers 0-9 with
/// ids that stay put while they are down, the left mouse button is finger 0, and the mouse
/// events SDL makes up from touches are ignored (the touches themselves count already).
/// Positions become screen points: pixels of the window, origin bottom-left, y up.
class DesktopInput {
 public:
  /// Hands the event on to `input` if it is a pointer event; `window` is the window's size.
  void Handle(const SDL_Event& event, Input& input, Vec2 window);
  /// Lifts every finger as cancelled (the window lost the focus, so their ends may never come).
  void CancelAll(Input& input);

 private:
  void Mouse(const SDL_Event& event, Input& input, Vec2 window);
  void Touch(const SDL_Event& event, Input& input, Vec2 window);

  FingerSlots slots_;
};

}  // namespace dh::app
