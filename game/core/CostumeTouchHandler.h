#pragma once

/// The costume's own reaction to a finger, called by the touch router after the prop's pick-up and
/// release, for props tagged "Costume". Found on the prop or its children.
class CostumeTouchHandler {
 public:
  virtual ~CostumeTouchHandler() = default;
  virtual void OnTouchBegan() = 0;
  virtual void OnTouchEnded() = 0;
};
