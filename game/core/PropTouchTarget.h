#pragma once
#include "engine/core/Math.h"

/// What the touch router needs of a prop (the object on layer 17): to be told when a finger picks
/// it up and lets it go, and its lift vector, which the router subtracts from the touch point so
/// that a carried prop hangs at the same place under the finger wherever it was touched. The
/// prop's controller implements it.
class PropTouchTarget {
 public:
  virtual ~PropTouchTarget() = default;
  virtual void OnTouchBegan() = 0;
  virtual void OnTouchEnded() = 0;
  virtual dh::Vec3 LiftVector() const = 0;
};
