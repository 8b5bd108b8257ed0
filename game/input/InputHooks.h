#pragma once
// What the input area calls on components of higher floors that it finds by type name: the camera
// closes the character drawer among its children; the tap dispatcher reaches the interface's buttons
// and tabs and the locations' festive objects. An object without the component skips the call.
#include "game/core/Hook.h"

/// The character drawer's tabs, which the camera closes together with the drawer before a scene
/// change.
class CharacterDrawerToggle {
 public:
  virtual ~CharacterDrawerToggle() = default;
  /// Shows the tabs when they are hidden and hides them when they are shown.
  virtual void ActivateCharacterDrawer() = 0;
  /// Hides the tabs when they are shown; never shows them.
  virtual void CloseCharacterDrawer() = 0;
};

/// A scene-change button: a staircase sign, a lift's up/down or numbered button.
class SceneChangeHook {
 public:
  virtual ~SceneChangeHook() = default;
  virtual void ChangeScene() = 0;
  virtual void ChangeSceneWithElevator() = 0;
  virtual void ChangeSceneWithElevator_FloorNumbers() = 0;
};

/// A tab of the character drawer.
class DrawerTabHook {
 public:
  virtual ~DrawerTabHook() = default;
  virtual void ShowPanel() = 0;
};

/// A wrapped present under the festive tree.
class GiftHook {
 public:
  virtual ~GiftHook() = default;
  virtual void UnWrapGift() = 0;
};

/// A covered dish of the festive dinner.
class CoveredDishHook {
 public:
  virtual ~CoveredDishHook() = default;
  virtual void UncoverDish() = 0;
};

namespace inputhook {
inline constexpr NamedHook<CharacterDrawerToggle> kCharacterDrawer{"Character_Drawer"};
inline constexpr NamedHook<SceneChangeHook> kSceneChange{"UI_SceneChange"};
inline constexpr NamedHook<DrawerTabHook> kDrawerTab{"UI_CharacterDrawer_Tab"};
inline constexpr NamedHook<GiftHook> kGift{"XMAS_Present"};
inline constexpr NamedHook<CoveredDishHook> kCoveredDish{"XMAS_Dinner_CoveredDish"};
}  // namespace inputhook

/// Every hook the input area looks up.
inline constexpr HookEntry kInputHooks[] = {
    HookRow(inputhook::kCharacterDrawer, "CharacterDrawerToggle", HookState::kBuilt),
    HookRow(inputhook::kSceneChange, "SceneChangeHook", HookState::kBuilt),
    HookRow(inputhook::kDrawerTab, "DrawerTabHook", HookState::kBuilt),
    HookRow(inputhook::kGift, "GiftHook", HookState::kNotBuilt),
    HookRow(inputhook::kCoveredDish, "CoveredDishHook", HookState::kNotBuilt),
};
