#pragma once
// What a prop calls on components it finds by type name: fixtures and location classes above the
// props' floor. A prop without the component skips the call.
#include <span>

#include "game/core/Hook.h"

namespace dh {
class GameObject;
}

/// A cupboard or closet door; while closed it hides the shelves behind it from falling props.
class ClosableDoor {
 public:
  virtual ~ClosableDoor() = default;
  virtual bool DoorOpen() const = 0;
};

/// A dish that may stand in an oven; picking it up takes it out.
class OvenDish {
 public:
  virtual ~OvenDish() = default;
  virtual void RemoveDishFromOven() = 0;
};

/// A serving taken from a dish (a dinner portion): the pick-up takes the portion out first and then
/// lets its source check whether it is now empty.
class PortionHandler {
 public:
  virtual ~PortionHandler() = default;
  virtual void SelectPortion() = 0;
  virtual void CheckIfLastPortion() = 0;
};

/// The place under a tree that a present prop was unwrapped from; told once when the present leaves.
class PresentSlot {
 public:
  virtual ~PresentSlot() = default;
  virtual void RemoveGiftFromTree() = 0;
};

/// Something a released prop can be put into or onto (a container, the washing machine, a plate);
/// picking the prop up again takes it out.
class PropReceiver {
 public:
  virtual ~PropReceiver() = default;
  virtual void AddProp(dh::GameObject& prop) = 0;
  virtual void RemoveProp(dh::GameObject& prop) = 0;
};

/// A location prop kind's reaction to being picked up (a Halloween candy, a stocking, ...). The
/// prop's pick-up calls it on the component its kind flag names.
class PropSelectHandler {
 public:
  virtual ~PropSelectHandler() = default;
  virtual void OnSelect() = 0;
};

/// A hospital food tray, which puts the food it carries back on itself when its scene is shown.
class FoodTrayHook {
 public:
  virtual ~FoodTrayHook() = default;
  virtual void RepositionFoodProps() = 0;
};

/// A toilet-roll or kitchen-roll holder on the wall: a sheet pulled from it brings the next, and a
/// spare roll dropped on it when empty refills it.
class PaperHolder {
 public:
  virtual ~PaperHolder() = default;
  virtual bool HolderIsEmpty() const = 0;
  virtual void DispenseSheetOfToiletPaper() = 0;
  virtual void ReplaceRoll() = 0;
};

/// The holder behind a reference that names one, or null.
inline PaperHolder* AsPaperHolder(dh::Component* holder) {
  return dynamic_cast<PaperHolder*>(holder);
}

namespace prophook {
// Fixtures and locations.
inline constexpr NamedHook<ClosableDoor> kCupboardDoor{"ENV_Door"};
inline constexpr NamedHook<ClosableDoor> kClosetDoor{"ENV_DoubleDoor"};
inline constexpr NamedHook<OvenDish> kDinnerDish{"XMAS_Dinner_Dish"};
inline constexpr NamedHook<PortionHandler> kDinnerServing{"XMAS_Dinner_Serving"};
inline constexpr NamedHook<PresentSlot> kPresent{"XMAS_Present"};
inline constexpr NamedHook<PropReceiver> kXmasPlate{"XMAS_Plate"};
inline constexpr NamedHook<PropSelectHandler> kHalloweenCandy{"HALLOWEEN_Candy"};
inline constexpr NamedHook<PropSelectHandler> kHalloweenPotion{"HALLOWEEN_Potion"};
inline constexpr NamedHook<PropSelectHandler> kStocking{"XMAS_Stocking"};
inline constexpr NamedHook<FoodTrayHook> kFoodTray{"HOSPITAL_Tray"};
/// The camera carries the drawer: a plate whose topmost ancestor it is rides in the drawer.
inline constexpr NamedHook<dh::Component> kCamera{"Camera_Controller"};
inline constexpr NamedHook<PaperHolder> kToiletRollHolder{"ENV_ToiletRollHolder"};
inline constexpr NamedHook<PaperHolder> kKitchenRollHolder{"ENV_KitchenRollHolder"};
}  // namespace prophook

/// Every hook a prop looks up.
inline constexpr HookEntry kPropHooks[] = {
    HookRow(prophook::kCupboardDoor, "ClosableDoor", HookState::kBuilt),
    HookRow(prophook::kClosetDoor, "ClosableDoor", HookState::kBuilt),
    HookRow(prophook::kDinnerDish, "OvenDish", HookState::kNotBuilt),
    HookRow(prophook::kDinnerServing, "PortionHandler", HookState::kNotBuilt),
    HookRow(prophook::kPresent, "PresentSlot", HookState::kNotBuilt),
    HookRow(prophook::kXmasPlate, "PropReceiver", HookState::kNotBuilt),
    HookRow(prophook::kHalloweenCandy, "PropSelectHandler", HookState::kNotBuilt),
    HookRow(prophook::kHalloweenPotion, "PropSelectHandler", HookState::kNotBuilt),
    HookRow(prophook::kStocking, "PropSelectHandler", HookState::kNotBuilt),
    HookRow(prophook::kFoodTray, "FoodTrayHook", HookState::kNotBuilt),
    HookRow(prophook::kCamera, "Component", HookState::kBuilt),
    HookRow(prophook::kToiletRollHolder, "PaperHolder", HookState::kBuilt),
    HookRow(prophook::kKitchenRollHolder, "PaperHolder", HookState::kBuilt),
};
