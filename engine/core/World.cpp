#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <unordered_map>

namespace dh {

std::size_t NextSystemTypeId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

namespace {
World* gCurrent = nullptr;
uint64_t gRunId = 0;
}  // namespace

namespace detail {
uint64_t CurrentRunId() {
  return gRunId;
}
}  // namespace detail

World* World::Current() {
  return gCurrent;
}
uint64_t World::RunId() {
  return gRunId;
}

World::World(uint64_t seed) : random_(seed) {
  assert(!gCurrent && "one world at a time");
  gCurrent = this;
  ++gRunId;
}

World::~World() {
  // Routines first: their frames may hold pointers into components.
  routines_.StopAll();
  for (auto& o : objects_) {
    o->KillReferences();
    for (auto& c : o->components_)
      for (auto& s : systems_) s->ComponentFreed(*c);
  }
  objects_.clear();
  systemsByType_.clear();
  systems_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* o = object.get();
  o->creationIndex_ = nextCreationIndex_++;
  objects_.push_back(std::move(object));
  if (parent) o->SetParent(parent, false);
  return o;
}

void World::Attach(GameObject& object, Component* c) {
  object.componentHooks_ |= c->hooks_;
  if (c->hooks_ & kHookFixedUpdate) fixedUpdates_.push_back(c);
  if (c->hooks_ & kHookUpdate) updates_.push_back(c);
  if (c->hooks_ & kHookLateUpdate) lateUpdates_.push_back(c);
  if (!object.live_ || object.destroyPending_) return;
  c->awoken_ = true;
  c->Awake();
  DeliverEnable(*c);
}

static void CollectTree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* c : o->Children()) CollectTree(c, out);
}

void World::Awaken(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> objects;
  for (GameObject* r : roots)
    if (r && !r->live_) CollectTree(r, objects);
  for (GameObject* o : objects) o->live_ = true;
  // Index loops: Awake may add components or objects.
  for (GameObject* o : objects) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (o->destroyPending_) break;
      if (c->awoken_ || c->destroyed_) continue;
      c->awoken_ = true;
      c->Awake();
    }
  }
  for (GameObject* o : objects)
    for (std::size_t i = 0; i < o->components_.size(); ++i) DeliverEnable(*o->components_[i]);
}

void World::DeliverEnable(Component& c) {
  GameObject& o = *c.owner_;
  if (c.enableDelivered_ || !c.enabled_ || !c.awoken_ || c.destroyed_ || !o.activeInHierarchy_ ||
      o.destroyPending_)
    return;
  c.enableDelivered_ = true;
  // Start waits for the first frame in which the component is active and enabled.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
  c.OnEnable();
}

void World::DeliverDisable(Component& c) {
  // A destroyed component gets its OnDisable with its OnDestroy, at the end of the frame.
  if (c.destroyed_ || c.owner_->destroyPending_) return;
  EndEnable(c);
}

void World::EndEnable(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.OnDisable();
}

void World::SayGoodbye(Component& c) {
  if (c.destroyDelivered_) return;
  c.destroyDelivered_ = true;
  c.destroyed_ = true;
  c.KillReferences();
  if (c.awoken_) c.OnDestroy();
  holdersOfDestroyed_.push_back(c.owner_);
  anythingToFree_ = true;
}

void World::FlatnessChanged(GameObject& object) {
  if (!object.IsLive()) return;  // nothing below it is listed anywhere yet
  for (auto& s : systems_) s->FlatnessChanged(object);
}

void World::ActivationChanged(GameObject& object, bool wasActive) {
  if (!object.live_ || wasActive == object.activeInHierarchy_) return;
  std::vector<GameObject*> tree;
  CollectTree(&object, tree);
  for (GameObject* o : tree) {
    if (o->destroyPending_) continue;  // already stopped; its goodbye comes at the end of the frame
    if (!o->activeInHierarchy_) routines_.StopOwnedBy(*o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (o->activeInHierarchy_) {
        DeliverEnable(c);
      } else {
        DeliverDisable(c);
      }
    }
  }
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (object) object->Root()->keptAcrossLoads_ = true;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->live_ && !o->destroyPending_ && o->activeInHierarchy_ && o->name == name) return o.get();
  return nullptr;
}

// ---------------------------------------------------------------- cloning

GameObject* World::CloneTree(const GameObject& original, GameObject* parent,
                             std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  GameObject* copy = CreateObject(original.name);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform.localPosition_ = original.transform.localPosition_;
  copy->transform.localRotation_ = original.transform.localRotation_;
  copy->transform.localScale_ = original.transform.localScale_;
  if (parent) {
    copy->parent_ = parent;
    parent->children_.push_back(copy);
    copy->deferredInChain_ = parent->deferredInChain_;
  }
  copy->RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  pairs.emplace_back(&original, copy);
  // Sized once: grown one by one, the lists keep up to twice their room for the object's life.
  copy->components_.reserve(original.components_.size());
  copy->children_.reserve(original.children_.size());
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> fresh = c->NewOfSameType();
    fresh->enabled_ = c->enabled_;
    fresh->owner_ = copy;
    copy->components_.push_back(std::move(fresh));
  }
  for (GameObject* child : original.children_) CloneTree(*child, copy, pairs);
  return copy;
}

// Copies the tree and its reflected fields, pointing references into the tree at the copies.
// The copy is not live yet, so its pose can still be set before Awake.
GameObject* World::CloneWithFields(const GameObject& original, GameObject* parent) {
  // The copy takes the poses and fields as they are once nothing is owed.
  auto& source = const_cast<GameObject&>(original);
  source.ApplyDeferredChanges();
  source.ApplyDeferredChangesBelow();
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  GameObject* root = CloneTree(original, parent, pairs);
  std::unordered_map<const GameObject*, GameObject*> objectMap;
  std::vector<std::pair<Component*, Component*>> componentPairs;
  std::unordered_map<const Component*, Component*> componentMap;
  for (auto [from, to] : pairs) {
    objectMap[from] = to;
    std::size_t j = 0;
    for (const auto& c : from->components_) {
      if (c->destroyed_) continue;
      componentPairs.emplace_back(c.get(), to->components_[j].get());
      componentMap[c.get()] = to->components_[j++].get();
    }
  }
  CloneMap map{[&](GameObject* o) -> GameObject* {
                 auto it = objectMap.find(o);
                 return it == objectMap.end() ? o : it->second;
               },
               [&](Component* c) -> Component* {
                 auto it = componentMap.find(c);
                 return it == componentMap.end() ? c : it->second;
               }};
  for (auto [from, to] : componentPairs) CopyFields(*from, *to, map);
  for (auto [from, to] : pairs)
    for (const auto& c : to->components_) Attach(*to, c.get());  // not live yet: scheduling only
  root->transform.Invalidate();
  return root;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  GameObject* root = CloneWithFields(original, parent);
  Awaken(root);
  return root;
}

GameObject* World::Instantiate(const GameObject& original, Vec3 position, float rotation,
                               GameObject* parent) {
  GameObject* root = CloneWithFields(original, parent);
  root->transform.SetRotation(rotation);
  root->transform.SetPosition(position);
  Awaken(root);
  return root;
}

// ---------------------------------------------------------------- destroying

static void CollectTreeAll(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* c : o->Children()) CollectTreeAll(c, out);
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  std::vector<GameObject*> tree;
  CollectTreeAll(object, tree);
  for (GameObject* o : tree) {
    if (o->destroyPending_) continue;
    o->destroyPending_ = true;
    o->KillReferences();
    for (auto& c : o->components_) c->KillReferences();
    routines_.StopOwnedBy(*o);
    // Every member is listed, so one moved out of the tree before the end of the frame still goes.
    pendingObjectDestroys_.push_back(o);
  }
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  component->KillReferences();
  routines_.StopStartedBy(*component);
  pendingComponentDestroys_.push_back(component);
}

void World::CarryOutDestroys() {
  ++freeHold_;
  // Handlers may destroy more; keep going until nothing is pending.
  while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    auto components = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (Component* c : components) {
      if (c->owner_->destroyPending_) continue;  // goes with its object
      EndEnable(*c);
      SayGoodbye(*c);
      routines_.StopStartedBy(*c);  // any its goodbye started
    }
    auto objects = std::move(pendingObjectDestroys_);
    pendingObjectDestroys_.clear();
    for (GameObject* o : objects) DestroyNow(*o);
  }
  --freeHold_;
  FreeMarked();
}

// Runs the goodbye callbacks of a tree and detaches it; memory goes in FreeMarked.
void World::DestroyNow(GameObject& root) {
  if (root.freed_) return;
  std::vector<GameObject*> tree;
  CollectTreeAll(&root, tree);
  for (GameObject* o : tree) {
    o->destroyPending_ = true;
    o->KillReferences();
    routines_.StopOwnedBy(*o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) EndEnable(*o->components_[i]);
  }
  for (GameObject* o : tree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) SayGoodbye(*o->components_[i]);
  if (root.parent_) std::erase(root.parent_->children_, &root);
  root.parent_ = nullptr;
  for (GameObject* o : tree) {
    o->freed_ = true;
    o->deferred_ = nullptr;  // its components said goodbye; nothing of them is read again
  }
  anythingToFree_ = true;
}

void World::FreeMarked() {
  if (!anythingToFree_ || freeHold_ > 0) return;
  anythingToFree_ = false;
  auto gone = [](Component* c) { return c->destroyed_ || c->owner_->freed_; };
  for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &startQueue_}) std::erase_if(*list, gone);
  std::vector<GameObject*> holders;
  holders.swap(holdersOfDestroyed_);
  for (GameObject* o : holders) {
    if (o->freed_) continue;  // its components go with it below
    std::erase_if(o->components_, [&](const std::unique_ptr<Component>& c) {
      if (!c->destroyed_) return false;
      if (o->deferred_ == c.get()) o->SetDeferredChanges(nullptr);
      for (auto& s : systems_) s->ComponentFreed(*c);
      return true;
    });
  }
  // Every system hears of every freed component before any object's memory goes.
  for (auto& o : objects_)
    if (o->freed_)
      for (auto& c : o->components_)
        for (auto& s : systems_) s->ComponentFreed(*c);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->freed_; });
}

// ---------------------------------------------------------------- frames

void World::RunPendingStarts() {
  // Starts may enable further components; those start in this round too.
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (Component* c : queue) {
      c->startQueued_ = false;
      // One disabled again before its first frame is queued anew by its next OnEnable.
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::Dispatch(std::vector<Component*>& list, void (Component::*hook)()) {
  const std::size_t count = list.size();  // components added meanwhile wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->started_ && c->IsActiveAndEnabled()) (c->*hook)();
  }
}

void World::PhysicsSteps() {
  // A hair of tolerance so that frames of whole steps never lose one to rounding.
  while (accumulator_ + 1e-9 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    ++time_.fixedStepCount;
    time_.fixedTime = kFixedStep * static_cast<double>(time_.fixedStepCount);
    time_.inFixedStep = true;
    RunPendingStarts();
    Dispatch(fixedUpdates_, &Component::FixedUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(*this);
    routines_.ResumePhysicsWaits();
    time_.inFixedStep = false;
    FlushRoutineFailures();
  }
}

void World::Frame(double dt) {
  dt = std::clamp(dt, 0.0, kMaxFrameTime);
  // The clock moves first, so that whatever the scene load starts (waits, routines) counts as
  // part of this frame.
  ++time_.frameCount;
  time_.deltaTime = static_cast<float>(dt);
  time_.time += dt;
  accumulator_ += dt;
  RunFrameStages();
  CarryOutDestroys();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
}

// Steps 1 to 5 up to the destroys. Lists are walked by index throughout, so nothing may be
// freed meanwhile: a scene loaded at once from inside the frame frees its old objects later.
void World::RunFrameStages() {
  struct Hold {
    int& n;
    explicit Hold(int& count) : n(count) { ++n; }
    ~Hold() { --n; }
  } hold(freeHold_);
  scenes_.CarryOutPendingLoad();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(*this);
  PhysicsSteps();
  RunPendingStarts();
  Dispatch(updates_, &Component::Update);
  routines_.ResumeFrameWaits();
  FlushRoutineFailures();
  Dispatch(lateUpdates_, &Component::LateUpdate);
}

void World::Frames(int count, double dt) {
  for (int i = 0; i < count; ++i) Frame(dt);
}

void World::FlushRoutineFailures() {
  for (auto& line : routines_.TakeFailures()) log_.Write(line);
}

}  // namespace dh
