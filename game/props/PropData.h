#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

/// The record a prop keeps of itself: where it last settled, who holds it, whether it was flushed.
struct PropData {
  int level = 0;
  dh::Vec3 position;
  bool expandable = false;
  bool isBeingHeld = false;
  int dollBeingHeldBy = 0;  ///< dollID of the doll whose paw took the prop
  int costumeOutfitIndex = 0;
  bool isDisabled = false;  ///< flushed down a toilet

  void Reflect(dh::Reflector& r) {
    r.field("level", level);
    r.field("position", position);
    r.field("expandable", expandable);
    r.field("isBeingHeld", isBeingHeld);
    r.field("dollBeingHeldBy", dollBeingHeldBy);
    r.field("costumeOutfitIndex", costumeOutfitIndex);
    r.field("isDisabled", isDisabled);
  }
};
