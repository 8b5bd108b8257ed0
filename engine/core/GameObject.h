#pragma once
// A scene object: name, tag, physics layer, active flag, a place in the hierarchy, a transform and
// components. The world owns every object; parents and children point at each other without owning.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace dh {

class Component;
class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  ///< physics layer 0-31
  Transform transform{*this};

  World& world() const { return *world_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  GameObject* Root();
  /// Re-parents; with worldPositionStays the object keeps its world pose, otherwise its local one.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;  ///< true for the object itself too
  /// The first child (depth first) with that name, or null.
  GameObject* FindChild(std::string_view childName) const;

  /// Adds a component. On a live object it is awoken (and enabled) at once.
  template <class T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// The hooks (Component.h) of every component it has had, so that one test tells the physics
  /// nothing here hears contacts. Never lowered: it may over-report after a component goes.
  uint32_t ComponentHooks() const { return componentHooks_; }
  /// Which stay events the components of this object act on. Most contacts of a resting crowd
  /// stay for ever while nobody acts on them: a contact's stays go out only to a party whose
  /// object hears them now. Begin and end events always go out.
  enum class StayHearing : uint8_t {
    Always,        ///< the default
    Never,         ///< nothing here acts on a stay now
    WhileDynamic,  ///< only while the body of the contact's collider is dynamic (falling)
  };
  StayHearing HearsStays() const { return stayHearing_; }
  void SetHearsStays(StayHearing hearing) { stayHearing_ = hearing; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// Calls f(T*) for each live component of type T, as GetComponents lists them, without a list.
  template <class T, class F>
  void ForEachComponent(F&& f) const;
  /// Depth first, this object first; objects inactive in the hierarchy only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// This object first, then each ancestor.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Marked for destruction at the end of the frame (or already destroyed).
  bool IsDestroyed() const { return destroyPending_; }
  /// Lifecycle has started (Awake was run for the components).
  bool IsLive() const { return live_; }
  /// Whether the object's tree is kept across scene loads (set on its root).
  bool KeptAcrossLoads() const;
  uint64_t CreationIndex() const { return creationIndex_; }

  /// The component that keeps changes to this object owing (Deferred.h), or null for none.
  void SetDeferredChanges(Component* owner);
  /// Applies what this object and its ancestors owe, outermost first: before reading the object.
  void ApplyDeferredChanges() {
    if (deferredInChain_) ApplyDeferredChain();
  }
  /// Applies what this object and everything below it owes: before its pose or parent changes,
  /// since what is owed was decided while they were as they are.
  void ApplyDeferredChangesBelow();

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;
  void RefreshActiveInHierarchy(bool parentActive);
  void FlatnessChanged();
  void RefreshDeferredChain(bool aboveDefers);
  void ApplyDeferredChain();
  // Calls f on each matching component, depth first; stops as soon as f returns true.
  template <class T, class F>
  bool VisitDepthFirst(bool includeInactive, F&& f) const;

  World* world_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t creationIndex_ = 0;
  uint32_t componentHooks_ = 0;
  StayHearing stayHearing_ = StayHearing::Always;
  Component* deferred_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;
  bool destroyPending_ = false;
  bool keptAcrossLoads_ = false;
  bool deferredInChain_ = false;  // this object or an ancestor has a deferring component
  bool freed_ = false;            // goodbye callbacks done; memory goes at the end of the frame
};

}  // namespace dh

#include "engine/core/Component.h"

namespace dh {

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(MakeComponent<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
  return found;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& f) const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) f(t);
}

template <class T, class F>
bool GameObject::VisitDepthFirst(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_)
      if (f(t)) return true;
  for (GameObject* child : children_)
    if (child->VisitDepthFirst<T>(includeInactive, f)) return true;
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst<T>(includeInactive, [&](T* t) {
    found = t;
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitDepthFirst<T>(includeInactive, [&](T* t) {
    found.push_back(t);
    return false;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace dh
