#pragma once

/// A spare toilet or kitchen roll that refills a holder it is dropped on.
class RollRefill {
 public:
  virtual ~RollRefill() = default;
  virtual void CheckIfRollSHouldGoInHolder() = 0;
};
