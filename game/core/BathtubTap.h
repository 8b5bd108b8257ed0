#pragma once

/// A bathtub that a tap fills or empties.
class BathtubTap {
 public:
  virtual ~BathtubTap() = default;
  virtual void ActivateBathtub() = 0;
};
