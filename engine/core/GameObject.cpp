/*
 * Keeps the object tree and the flags each object caches from its ancestors: whether it is active
 * in the hierarchy, and whether it or an ancestor has a component that owes changes. Changing a
 * link or a flag pushes the new value down the subtree, so reads need no walk up. Activation
 * changes, flatness changes and new components are then reported to the world.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"

namespace dh {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool GameObject::KeptAcrossLoads() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->keptAcrossLoads_;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Tests descendants only, not this object. A child's whole subtree is searched before its next
// sibling, so a deep match under the first child wins over a direct second child.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* c : children_) {
    if (c->name == childName) return c;
    if (GameObject* deeper = c->FindChild(childName)) return deeper;
  }
  return nullptr;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  bool wasActive = activeInHierarchy_;
  activeSelf_ = on;
  // A root counts as having an active parent. Switching on an object under an inactive parent sets
  // its own flag but leaves it inactive in the hierarchy.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  world_->ActivationChanged(*this, wasActive);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (GameObject* c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  ApplyDeferredChanges();
  ApplyDeferredChangesBelow();
  // An object taken out of a kept tree stays kept (a doll lifted out of the run-wide list must
  // survive a load while carried); one moved into a tree goes wherever that tree goes.
  const bool wasKept = KeptAcrossLoads();
  // The world pose has to be read while the old parent link still stands.
  Vec3 position = transform.Position();
  float rotation = transform.Rotation();
  Vec3 scale = transform.LossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  keptAcrossLoads_ = !parent_ && wasKept;
  RefreshDeferredChain(parent_ && parent_->deferredInChain_);
  if (worldPositionStays) {
    Vec3 parentScale = parent_ ? parent_->transform.LossyScale() : Vec3{1, 1, 1};
    // Works per axis: world scale 2 under a parent scaled 4 gives local 0.5. Under a parent scaled
    // 0 no local value could restore it, so 2 is kept.
    auto divide = [](float v, float s) { return s == 0 ? v : v / s; };
    transform.localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                             divide(scale.z, parentScale.z)};
    transform.Invalidate();
    transform.SetRotation(rotation);
    transform.SetPosition(position);
  } else {
    transform.Invalidate();
  }
  bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  world_->ActivationChanged(*this, wasActive);
  FlatnessChanged();  // under a parent scaled to nothing, or no longer
}

void GameObject::FlatnessChanged() {
  world_->FlatnessChanged(*this);
}

void GameObject::SetDeferredChanges(Component* owner) {
  deferred_ = owner;
  RefreshDeferredChain(parent_ && parent_->deferredInChain_);
}

void GameObject::RefreshDeferredChain(bool aboveDefers) {
  const bool defers = aboveDefers || deferred_;
  // Children derive their flag from this one alone, so if it is unchanged the subtree already
  // agrees.
  if (defers == deferredInChain_) return;
  deferredInChain_ = defers;
  for (GameObject* c : children_) c->RefreshDeferredChain(defers);
}

void GameObject::ApplyDeferredChain() {
  // A clear flag on the parent means no ancestor defers, which ends the climb early.
  if (parent_ && parent_->deferredInChain_) parent_->ApplyDeferredChain();
  if (deferred_) deferred_->ApplyDeferredChanges();
}

void GameObject::ApplyDeferredChangesBelow() {
  if (deferred_) deferred_->ApplyDeferredChanges();
  for (GameObject* c : children_) c->ApplyDeferredChangesBelow();
}

namespace detail {

void ApplyDeferredChangesOf(Component* owner) {
  // A copied Deferred field has no owner, and a component not yet attached has no object; neither
  // has anything to apply.
  if (owner && owner->owner_) owner->owner_->ApplyDeferredChanges();
}

}  // namespace detail

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  assert(component);
  Component* c = component.get();
  // Made without MakeComponent: which hooks it overrides is unknown, so schedule them all.
  if (!c->hooksKnown_) c->hooks_ = kHookAll;
  // Set before Attach, which on a live object wakes the component at once, so its callbacks can
  // already reach their object.
  c->owner_ = this;
  components_.push_back(std::move(component));
  world_->Attach(*this, c);
  return c;
}

}  // namespace dh
