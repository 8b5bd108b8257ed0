#pragma once

/// What the touch router needs of a doll (the object on layer 12): to be told when a finger picks
/// it up and lets it go, and whether it is pushing the trolley, which keeps it higher while dragged.
/// The doll's controller implements it.
class DollTouchTarget {
 public:
  virtual ~DollTouchTarget() = default;
  virtual void OnTouchBegan() = 0;
  virtual void OnTouchEnded() = 0;
  virtual bool IsPushingTrolley() const = 0;
};
