#pragma once
#include "engine/core/Component.h"

/// A doll's home slot in the character drawer, as the doll sees it.
class CharacterDrawerSlotPart : public dh::Component {
 public:
  /// Records whether the slot holds its doll, for the drawer tab `tabNumber` (1 .. 7).
  virtual void UpdateDollOccupancy(bool occupied, int tabNumber) = 0;
};
