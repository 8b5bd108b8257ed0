/*
 * Turns SDL's pointer events into finger calls on the game's Input. FingerSlots ties the mouse or
 * a touch to a finger id: Acquire at the press, Find during movement, Release at the end. Where no
 * id comes back the event is dropped, except that a mouse moving without one becomes a MouseMove.
 */
#include "app/desktop/DesktopInput.h"

#include "engine/input/Input.h"

namespace dh::app {

void DesktopInput::Handle(const SDL_Event& event, Input& input, Vec2 window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return Mouse(event, input, window);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return Touch(event, input, window);
    default:
      return;
  }
}

void DesktopInput::Mouse(const SDL_Event& event, Input& input, Vec2 window) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    // SDL counts y from the top: in a window 600 high, 100 becomes 500.
    const Vec2 at{static_cast<float>(event.motion.x), window.y - static_cast<float>(event.motion.y)};
    if (auto id = slots_.Find(FingerSlots::kMouse)) return input.FingerMove(*id, at);
    return input.MouseMove(at);
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 at{static_cast<float>(event.button.x), window.y - static_cast<float>(event.button.y)};
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (auto id = slots_.Acquire(FingerSlots::kMouse)) input.FingerDown(*id, at);
    return;
  }
  if (auto id = slots_.Release(FingerSlots::kMouse)) {
    // FingerUp takes no position, so the last one is sent as a move first.
    input.FingerMove(*id, at);
    input.FingerUp(*id);
  }
}

void DesktopInput::Touch(const SDL_Event& event, Input& input, Vec2 window) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  // The device is part of the key because finger ids are told apart only within one device.
  const FingerSlots::Key key{static_cast<int64_t>(f.touchId), static_cast<int64_t>(f.fingerId)};
  // Touch positions are fractions of the window, y down.
  const Vec2 at{f.x * window.x, (1 - f.y) * window.y};
  if (event.type == SDL_FINGERDOWN) {
    if (auto id = slots_.Acquire(key)) input.FingerDown(*id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    if (auto id = slots_.Find(key)) input.FingerMove(*id, at);
  } else if (auto id = slots_.Release(key)) {
    input.FingerMove(*id, at);
    input.FingerUp(*id);
  }
}

// Clearing the slots afterwards means that a late release of one of these fingers finds no id and
// sends no FingerUp.
void DesktopInput::CancelAll(Input& input) {
  const auto used = slots_.Used();
  for (int id = 0; id < FingerSlots::kCount; ++id)
    if (used[id]) input.FingerCancel(id);
  slots_.Clear();
}

}  // namespace dh::app
