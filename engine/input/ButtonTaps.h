#pragma once
// Presses interface buttons from the frame's touches, as platform buttons behave: a finger that
// goes down on a button and lifts while still over that same button presses it once. Every finger
// counts, not only the pointer, so a child holding a doll with one hand can press with the other.
// A canceled touch, a lift over anything else, or a button that could not be pressed when the
// finger went down, presses nothing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace dh {

class Button;
class World;

class ButtonTaps {
 public:
  void Update(World& world, const std::vector<Touch>& touches);

 private:
  struct Held {
    int fingerId;
    Ref<Button> button;
  };
  std::vector<Held> held_;
};

}  // namespace dh
