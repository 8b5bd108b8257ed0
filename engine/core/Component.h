#pragma once
// Base of every behaviour attached to a scene object. The world calls the lifecycle hooks in the
// order of the frame (see World.h). Only the hooks a class overrides are scheduled: MakeComponent<T>
// records them, so thousands of idle props cost nothing per frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Deferred.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace dh {

class Collider2D;
class GameObject;
class Transform;
class World;

/// Declares the type name that scene files and dumps use, and the factory cloning needs.
#define DH_COMPONENT(Type)                                          \
 public:                                                            \
  static constexpr std::string_view kTypeName = #Type;              \
  std::string_view TypeName() const override {                      \
    return kTypeName;                                               \
  }                                                                 \
  std::unique_ptr<::dh::Component> NewOfSameType() const override { \
    return ::dh::MakeComponent<Type>();                             \
  }                                                                 \
                                                                    \
 public:

enum Hook : uint32_t {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookTriggerEnter = 1u << 3,
  kHookTriggerStay = 1u << 4,
  kHookTriggerExit = 1u << 5,
  kHookAll = (1u << 6) - 1,
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  virtual std::string_view TypeName() const = 0;
  virtual std::unique_ptr<Component> NewOfSameType() const = 0;
  /// Lists the scene fields and bindable operations; see Reflect.h.
  virtual void Reflect(Reflector& r) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  /// Applies the changes this component owes its object (see Deferred.h). Called whenever they
  /// might be looked at, so it must be cheap when nothing is owed and safe to re-enter.
  virtual void ApplyDeferredChanges() {}

  // Accessors of the owner read like fields, as game code uses them on every line.
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Starts a routine owned by this component's object; its first step runs inside this call.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  uint32_t Hooks() const { return hooks_; }

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend std::unique_ptr<Component> MakeComponent();
  friend void detail::ApplyDeferredChangesOf(Component* owner);

  GameObject* owner_ = nullptr;
  uint32_t hooks_ = 0;
  bool hooksKnown_ = false;  // made by MakeComponent, which knows the overridden hooks
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable was called and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool destroyDelivered_ = false;  // OnDestroy has run (or was skipped); never twice
};

template <class T>
uint32_t HooksOf() {
  uint32_t hooks = 0;
  if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  // Contact events go to every component of a touching object, every physics step: skipping those
  // that do not listen keeps thousands of resting props cheap.
  using ContactHook = void (Component::*)(Collider2D&);
  if (!std::is_same_v<decltype(&T::OnTriggerEnter2D), ContactHook>) hooks |= kHookTriggerEnter;
  if (!std::is_same_v<decltype(&T::OnTriggerStay2D), ContactHook>) hooks |= kHookTriggerStay;
  if (!std::is_same_v<decltype(&T::OnTriggerExit2D), ContactHook>) hooks |= kHookTriggerExit;
  return hooks;
}

/// Creates a component of type T that knows which per-frame and contact hooks it overrides.
template <class T>
std::unique_ptr<Component> MakeComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>();
  c->hooks_ = HooksOf<T>();
  c->hooksKnown_ = true;
  return c;
}

}  // namespace dh

#include "engine/core/GameObject.h"

namespace dh {

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace dh
