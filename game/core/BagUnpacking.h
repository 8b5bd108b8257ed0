#pragma once

/// A shopping bag that a tap empties onto the floor.
class BagUnpacking {
 public:
  virtual ~BagUnpacking() = default;
  virtual void RemoveItemsFromBag() = 0;
};
