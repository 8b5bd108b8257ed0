/*
 * Remembers in held_, from one frame to the next, which button each finger went down on, and
 * settles the press when that finger's touch ends.
 */
#include "engine/input/ButtonTaps.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace dh {

void ButtonTaps::Update(World& world, const std::vector<Touch>& touches) {
  const UiSystem& ui = world.System<UiSystem>();
  std::vector<Button*> toPress;
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) {
      Button* b = ui.ButtonAt(t.position);
      if (b && b->interactable) held_.push_back({t.fingerId, b});
      continue;
    }
    // Moved and Stationary leave the hold alone, so a finger may slide off its button and back
    // before lifting.
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.fingerId == t.fingerId; });
    if (it == held_.end()) continue;
    // Read before the erase invalidates the iterator; null if the button was destroyed while held.
    Button* pressed = it->button.Get();
    held_.erase(it);
    if (pressed && t.phase == TouchPhase::Ended && ui.ButtonAt(t.position) == pressed)
      toPress.push_back(pressed);
  }
  // Pressed after the walk: a binding may change the interface the lifts above were judged on.
  for (Button* b : toPress) b->Press();
}

}  // namespace dh
