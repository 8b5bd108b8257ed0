#pragma once

/// The shopping trolley's handle: shows whether a doll pushes it and hands it to a doll on release.
class TrolleyHandle {
 public:
  virtual ~TrolleyHandle() = default;
  virtual void UpdateAppearance() = 0;
  virtual void CheckIfTrolleyBeingHeld() = 0;
  /// The doll pushing the trolley lets go of it (a scene load never carries a trolley with a doll).
  virtual void DetachFromDoll() = 0;
};
