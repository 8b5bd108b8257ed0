#pragma once

/// A costume as a paw sees it: only a stacked costume may be held.
class StackedCostume {
 public:
  virtual ~StackedCostume() = default;
  virtual bool IsStacked() const = 0;
};
