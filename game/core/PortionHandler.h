#pragma once

/// A serving taken from a dish or box (a pizza slice, a dinner portion): the pick-up takes the
/// portion out first and then lets its source check whether it is now empty.
class PortionHandler {
 public:
  virtual ~PortionHandler() = default;
  virtual void SelectPortion() = 0;
  virtual void CheckIfLastPortion() = 0;
};
