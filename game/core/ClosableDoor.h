#pragma once

/// A cupboard or closet door; while closed it hides the shelves behind it from falling props.
class ClosableDoor {
 public:
  virtual ~ClosableDoor() = default;
  virtual bool DoorOpen() const = 0;
};
