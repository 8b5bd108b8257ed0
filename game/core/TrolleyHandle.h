#pragma once

/// The shopping trolley's handle: shows whether a doll pushes it and hands it to a doll on release.
class TrolleyHandle {
 public:
  virtual ~TrolleyHandle() = default;
  virtual void UpdateAppearance() = 0;
  virtual void CheckIfTrolleyBeingHeld() = 0;
};
