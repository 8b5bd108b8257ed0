#pragma once

namespace dh {
class Component;
}

/// A lift that a scene-change button calls: its doors close, and the button's change follows when
/// they have. The lift component the button names implements it.
class LiftDoors {
 public:
  virtual ~LiftDoors() = default;
  /// For an up/down button; `direction` is up = 0, down = 1.
  virtual void CloseDoors(int direction) = 0;
  /// For a numbered button: the floor's build index, and the button that asked.
  virtual void CloseDoors_FloorNumbers(int buttonPushed, dh::Component& instanceOfButton) = 0;
};
