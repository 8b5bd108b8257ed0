#pragma once
// What a doll calls on components of higher floors that it finds by type name: its home slot and tab
// in the character drawer, the laser beam that gives it a new fur colour, the hat, glasses or beard
// worn on its head and face, the food and drink held to its mouth, and the camera that remembers
// which car was driven. A doll without them skips the call.
#include "engine/core/Component.h"
#include "game/core/Hook.h"
#include "game/core/PaintColour.h"

namespace dh {
class Collider2D;
class GameObject;
}  // namespace dh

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
  /// Sparkles: the doll has just arrived home while another tab is shown.
  virtual void AnimateTab() = 0;
};

/// Something a doll passes through that gives it the next fur colour of the run-wide colour list.
class FurColourSource : public dh::Component {
 public:
  /// Index into the play state's fur colours of the colour the doll takes now.
  virtual int NextColour() = 0;
};

/// The hat (or wig) worn on a doll's head.
class WornHat {
 public:
  virtual ~WornHat() = default;
  virtual void CheckIfDollShouldWearHat(dh::GameObject* objectOnHead, bool overDollsHead) = 0;
  /// Turned with a lying sleeper (true) or upright again.
  virtual void SetRotated(bool isRotated) = 0;
  /// The bed direction of the sleeper: 0 left, 1 right.
  virtual void SetHatDirection(int hatDirection) = 0;
};

/// Glasses or a beard worn on a doll's face.
class WornAccessory {
 public:
  virtual ~WornAccessory() = default;
  virtual void PositionAccessory() = 0;
  virtual void SetRotated(bool isRotated) = 0;
  /// The bed direction of the sleeper: 0 left, 1 right.
  virtual void SetAccessoryDirection(int accessoryDirection) = 0;
};

/// Food that a mouth may eat.
class MouthFood {
 public:
  virtual ~MouthFood() = default;
  virtual void OverMouth(bool over, dh::Collider2D* mouth) = 0;
};

/// A drink that a mouth may drink.
class MouthDrink {
 public:
  virtual ~MouthDrink() = default;
  virtual void OverMouth(dh::Collider2D* mouth) = 0;
};

/// The camera, which remembers the colour of the car last driven (a car ride's riders arrive in it).
class DrivenCar {
 public:
  virtual ~DrivenCar() = default;
  virtual paintColour CarColourDriven() const = 0;
};

namespace dollhook {
inline constexpr NamedHook<CharacterDrawerSlotPart> kDrawerSlot{"UI_CharacterDrawer_Slot"};
inline constexpr NamedHook<CharacterDrawerTabPart> kDrawerTab{"UI_CharacterDrawer_Tab"};
inline constexpr NamedHook<FurColourSource> kLaser{"HALLOWEEN_LaserBeam"};
inline constexpr NamedHook<WornHat> kHat{"Prop_Hat"};
inline constexpr NamedHook<WornAccessory> kAccessory{"Prop_Accessory"};
inline constexpr NamedHook<MouthFood> kFood{"Prop_Food"};
inline constexpr NamedHook<MouthDrink> kDrink{"Prop_Drink"};
inline constexpr NamedHook<DrivenCar> kCamera{"Camera_Controller"};
}  // namespace dollhook

/// Every hook a doll looks up.
inline constexpr HookEntry kDollHooks[] = {
    HookRow(dollhook::kDrawerSlot, "CharacterDrawerSlotPart", HookState::kBuilt),
    HookRow(dollhook::kDrawerTab, "CharacterDrawerTabPart", HookState::kBuilt),
    HookRow(dollhook::kLaser, "FurColourSource", HookState::kNotBuilt),
    HookRow(dollhook::kHat, "WornHat", HookState::kBuilt),
    HookRow(dollhook::kAccessory, "WornAccessory", HookState::kBuilt),
    HookRow(dollhook::kFood, "MouthFood", HookState::kBuilt),
    HookRow(dollhook::kDrink, "MouthDrink", HookState::kBuilt),
    HookRow(dollhook::kCamera, "DrivenCar", HookState::kBuilt),
};
