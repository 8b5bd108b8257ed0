#pragma once

/// The place under a tree that a present prop was unwrapped from; told once when the present leaves.
class PresentSlot {
 public:
  virtual ~PresentSlot() = default;
  virtual void RemoveGiftFromTree() = 0;
};
