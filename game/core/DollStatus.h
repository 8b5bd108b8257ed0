#pragma once

/// What props ask of a doll: whether it sits (a loose doll stops a prop from settling on it), which
/// doll it is (a prop in its paw records that) and whether it lies in the character drawer.
class DollStatus {
 public:
  virtual ~DollStatus() = default;
  virtual bool IsSeated() const = 0;
  virtual int DollId() const = 0;
  virtual bool IsInCharacterDrawer() const = 0;
};
