#pragma once

/// The stacking part of a prop that may lie on another prop; picking the prop up unstacks it.
class StackablePart {
 public:
  virtual ~StackablePart() = default;
  virtual void UnStackProp() = 0;
};
