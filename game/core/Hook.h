#pragma once
// A lower floor of the game reaches a higher one (a prop a cupboard door, a doll its drawer slot)
// only through an interface it declares itself, and finds the component that offers it by that
// component's type name. Each calling area lists its hooks in one table, in its hooks header, so
// that a test can hold every name against the registry: the type is registered and offers the
// interface, or it is marked as not built yet, and then every call through the hook is skipped as
// for an object that lacks the component.
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"

/// The type name by which a component offering `Interface` is looked up.
template <class Interface>
struct NamedHook {
  std::string_view typeName;
};

/// Where the class behind a hook stands.
enum class HookState {
  /// Registered, and it offers the interface.
  kBuilt,
  /// A class of a higher floor that is not built yet; calls through the hook are skipped.
  kNotBuilt,
  /// A class of the same or a lower floor that is not built yet: once it is, callers use it by name
  /// and the row goes.
  kStandIn,
};

/// One row of an area's hook table.
struct HookEntry {
  std::string_view typeName;
  std::string_view interfaceName;
  /// Whether a component offers the hook's interface.
  bool (*offeredBy)(const dh::Component&);
  HookState state;
};

template <class Interface>
constexpr HookEntry HookRow(NamedHook<Interface> hook, std::string_view interfaceName, HookState state) {
  return {hook.typeName, interfaceName,
          [](const dh::Component& c) {
            // Every component offers dh::Component itself; casting to it would test a reference
            // against null.
            if constexpr (std::is_base_of_v<Interface, dh::Component>) {
              return true;
            } else {
              return dynamic_cast<const Interface*>(&c) != nullptr;
            }
          },
          state};
}

/// The component of the hook's type on `object` or its active children, as its interface, or null.
template <class Interface>
Interface* FindHook(const dh::GameObject& object, NamedHook<Interface> hook) {
  for (dh::Component* c : object.GetComponentsInChildren<dh::Component>())
    if (c->TypeName() == hook.typeName)
      if (auto* offered = dynamic_cast<Interface*>(c)) return offered;
  return nullptr;
}

/// The component of the hook's type on `object` itself, as its interface, or null.
template <class Interface>
Interface* FindHookOnSelf(const dh::GameObject& object, NamedHook<Interface> hook) {
  for (dh::Component* c : object.GetComponents<dh::Component>())
    if (c->TypeName() == hook.typeName)
      if (auto* offered = dynamic_cast<Interface*>(c)) return offered;
  return nullptr;
}

/// The component of the hook's type on `object` or its nearest ancestor that has one, or null.
template <class Interface>
Interface* FindHookInParents(const dh::GameObject& object, NamedHook<Interface> hook) {
  for (const dh::GameObject* o = &object; o; o = o->Parent())
    if (Interface* offered = FindHookOnSelf(*o, hook)) return offered;
  return nullptr;
}

/// Calls `call` with the hook's component when `object` has one.
template <class Interface, class Call>
void CallHook(const dh::GameObject& object, NamedHook<Interface> hook, Call call) {
  if (Interface* offered = FindHook(object, hook)) call(*offered);
}

/// Whether a component of type `typeName` is on `object` or its active children.
inline bool HasComponentNamed(const dh::GameObject& object, std::string_view typeName) {
  for (dh::Component* c : object.GetComponentsInChildren<dh::Component>())
    if (c->TypeName() == typeName) return true;
  return false;
}
