#pragma once
// What a doll calls on components of higher floors that it finds by type name: its home slot and tab
// in the character drawer, and the laser beam that gives it a new fur colour. A doll without them
// skips the call.
#include "engine/core/Component.h"
#include "game/core/Hook.h"

/// A doll's home slot in the character drawer, as the doll sees it.
class CharacterDrawerSlotPart : public dh::Component {
 public:
  /// Records whether the slot holds its doll, for the drawer tab `tabNumber` (1 .. 7).
  virtual void UpdateDollOccupancy(bool occupied, int tabNumber) = 0;
};

/// A doll's tab in the character drawer, as the doll sees it.
class CharacterDrawerTabPart : public dh::Component {
 public:
  virtual int TabNumber() const = 0;
};

/// Something a doll passes through that gives it the next fur colour of the run-wide colour list.
class FurColourSource : public dh::Component {
 public:
  /// Index into the play state's fur colours of the colour the doll takes now.
  virtual int NextColour() = 0;
};

namespace dollhook {
inline constexpr NamedHook<CharacterDrawerSlotPart> kDrawerSlot{"UI_CharacterDrawer_Slot"};
inline constexpr NamedHook<CharacterDrawerTabPart> kDrawerTab{"UI_CharacterDrawer_Tab"};
inline constexpr NamedHook<FurColourSource> kLaser{"HALLOWEEN_LaserBeam"};
}  // namespace dollhook

/// Every hook a doll looks up.
inline constexpr HookEntry kDollHooks[] = {
    HookRow(dollhook::kDrawerSlot, "CharacterDrawerSlotPart", HookState::kNotBuilt),
    HookRow(dollhook::kDrawerTab, "CharacterDrawerTabPart", HookState::kNotBuilt),
    HookRow(dollhook::kLaser, "FurColourSource", HookState::kNotBuilt),
};
