#pragma once
// Prop kinds live in further components on the prop. The controller calls them through the small
// interfaces of game/core, on the component the kind flag or tag names, so that a kind only has to
// implement its interface to be reached, and a prop without that component simply skips the call.
#include <string_view>

#include "engine/core/GameObject.h"

/// A hospital food tray, which puts the food it carries back on itself when its scene is shown.
class FoodTrayHook {
 public:
  virtual ~FoodTrayHook() = default;
  virtual void RepositionFoodProps() = 0;
};

/// The types that the prop carry-over reaches by name.
namespace PropHookType {
inline constexpr std::string_view kFoodTray = "HOSPITAL_Tray";
inline constexpr std::string_view kTrolley = "Shop_Trolley";
inline constexpr std::string_view kFestivePlate = "XMAS_Plate";
inline constexpr std::string_view kCamera = "Camera_Controller";
}  // namespace PropHookType

/// The component of type `typeName` on `object` or its active children that offers the calls of
/// `Hook`, or null.
template <class Hook>
Hook* FindHook(const dh::GameObject& object, std::string_view typeName) {
  for (dh::Component* c : object.GetComponentsInChildren<dh::Component>())
    if (c->TypeName() == typeName)
      if (auto* hook = dynamic_cast<Hook*>(c)) return hook;
  return nullptr;
}

/// Whether a component of type `typeName` is on `object` or its active children.
inline bool HasComponentNamed(const dh::GameObject& object, std::string_view typeName) {
  for (dh::Component* c : object.GetComponentsInChildren<dh::Component>())
    if (c->TypeName() == typeName) return true;
  return false;
}

/// Calls OnSelect-style `call` on the named kind component when it offers `Hook`.
template <class Hook, class Call>
void CallHook(const dh::GameObject& object, std::string_view typeName, Call call) {
  if (Hook* hook = FindHook<Hook>(object, typeName)) call(*hook);
}
