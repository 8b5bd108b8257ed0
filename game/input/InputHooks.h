#pragma once
// The tap dispatcher reaches a few fixtures that live on higher floors (the interface's buttons and
// tabs, the locations' festive objects). It calls them through these small interfaces, found by the
// type name that the table below gives, so that such a class only has to implement its interface to
// be reached, and an object without it simply skips the call.
#include <string_view>

#include "engine/core/GameObject.h"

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

/// The type each interface above is looked up by.
namespace InputHookType {
inline constexpr std::string_view kSceneChange = "UI_SceneChange";
inline constexpr std::string_view kDrawerTab = "UI_CharacterDrawer_Tab";
inline constexpr std::string_view kGift = "XMAS_Present";
inline constexpr std::string_view kCoveredDish = "XMAS_Dinner_CoveredDish";
}  // namespace InputHookType

/// The component of type `typeName` on `object` that offers the calls of `Hook`, or null.
template <class Hook>
Hook* FindInputHook(const dh::GameObject& object, std::string_view typeName) {
  for (dh::Component* c : object.GetComponents<dh::Component>())
    if (c->TypeName() == typeName)
      if (auto* hook = dynamic_cast<Hook*>(c)) return hook;
  return nullptr;
}
