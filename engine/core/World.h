#pragma once
// The running game: every scene object, the clock, routines, systems, scenes, log and analytics.
// One world exists at a time; a new world is a new run (PerRun values start over).
//
// One frame, in order:
//  1. a scene load asked for in the last frame is carried out; systems read the frame's input;
//  2. as many physics steps of fixedDeltaTime as the elapsed game time asks for: FixedUpdate of
//     every enabled component, then each system's PhysicsStep (bodies, overlaps, contact events),
//     then routines waiting for a physics step;
//  3. Update of every enabled component (Start runs first, once, for components that need it);
//  4. routines waiting for a frame, for seconds of game time, or for another routine;
//  5. LateUpdate; destroys asked for during the frame are carried out; systems build the frame.
//
// The clock (frame count, game time) moves at the very start of the frame, before the load, so
// waits begun by a loading scene count from this frame.
//
// Destroy: a destroyed object (or component) reads as null through every reference from the
// moment Destroy is called, its routines stop at once, and it gets no further callbacks (not even
// from SetActive or SetEnabled); OnDisable and OnDestroy run once each, and memory is freed, at
// the end of the frame. Every object of the tree goes, even one moved out of it meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Analytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldSystem.h"

namespace dh {

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this run; null when none exists.
  static World* Current();
  /// Grows with every new world; PerRun values compare against it.
  static uint64_t RunId();

  // ---- objects ----
  /// A new object, not yet live: add components, then Awaken its root.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Runs the lifecycle of new object trees: Awake of every component of all of them, then OnEnable
  /// of those enabled on active objects. Trees that are live already are skipped.
  void Awaken(const std::vector<GameObject*>& roots);
  void Awaken(GameObject* root) { Awaken(std::vector<GameObject*>{root}); }
  /// Clones an object tree. Reflected fields are copied; references into the tree point into the
  /// clone. The clone keeps the original's local pose under `parent` (or at the root).
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  /// Clones at a world position and rotation, at the root or under `parent`.
  GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation,
                          GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  /// Keeps the object's root (and so the object) across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  /// First live object with that name, or null.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // ---- frames ----
  /// Advances game time by dt seconds (capped at kMaxFrameTime) and runs one frame.
  void Frame(double dt = 1.0 / 60.0);
  void Frames(int count, double dt = 1.0 / 60.0);
  const GameTime& Time() const { return time_; }
  static constexpr double kMaxFrameTime = 1.0 / 3.0;
  /// One physics step in seconds; GameTime::fixedDeltaTime is the same value as a float.
  static constexpr double kFixedStep = 0.02;

  // ---- services ----
  RoutineScheduler& Routines() { return routines_; }
  SceneManager& Scenes() { return scenes_; }
  Log& GetLog() { return log_; }
  Analytics& GetAnalytics() { return analytics_; }
  Random& GetRandom() { return random_; }

  /// The system of type S, created on first use.
  template <class S>
  S& System();
  template <class S>
  S* FindSystem() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  void Register(GameObject* object);
  void Attach(GameObject& object, Component* component);
  void DeliverEnable(Component& c);
  void DeliverDisable(Component& c);
  void EndEnable(Component& c);
  void SayGoodbye(Component& c);
  void ActivationChanged(GameObject& object, bool wasActive);
  void FlatnessChanged(GameObject& object);
  void RunPendingStarts();
  void Dispatch(std::vector<Component*>& list, void (Component::*hook)());
  void PhysicsSteps();
  void CarryOutDestroys();
  void DestroyNow(GameObject& root);
  void FreeMarked();
  void FlushRoutineFailures();
  void RunFrameStages();
  GameObject* CloneTree(const GameObject& original, GameObject* parent,
                        std::vector<std::pair<const GameObject*, GameObject*>>& pairs);
  GameObject* CloneWithFields(const GameObject& original, GameObject* parent);

  GameTime time_;
  double accumulator_ = 0;
  uint64_t nextCreationIndex_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> fixedUpdates_, updates_, lateUpdates_, startQueue_;
  std::vector<GameObject*> pendingObjectDestroys_;
  std::vector<Component*> pendingComponentDestroys_;
  bool anythingToFree_ = false;
  // Objects that may hold destroyed components, so that freeing them never walks the whole scene.
  std::vector<GameObject*> holdersOfDestroyed_;
  // Above zero while a frame or a round of destroys walks objects and lists: freeing waits.
  int freeHold_ = 0;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  // Per system type number (SystemTypeId): the system found for it, once found.
  mutable std::vector<WorldSystem*> systemsByType_;
  void RememberSystem(std::size_t id, WorldSystem* system) const {
    if (systemsByType_.size() <= id) systemsByType_.resize(id + 1, nullptr);
    systemsByType_[id] = system;
  }
  RoutineScheduler routines_{time_};
  SceneManager scenes_{*this};
  Log log_;
  Analytics analytics_;
  Random random_;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& o : objects_) {
    if (o->IsDestroyed() || !o->IsLive() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    o->template ForEachComponent<T>([&found](T* t) { found.push_back(t); });
  }
  return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->IsDestroyed() || !o->IsLive() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class S>
S& World::System() {
  if (S* s = FindSystem<S>()) return *s;
  systems_.push_back(std::make_unique<S>(*this));
  S& made = static_cast<S&>(*systems_.back());
  RememberSystem(SystemTypeId<S>(), &made);
  return made;
}

// Asked for in every contact handler and query: a look-up by type number, not a cast per system.
template <class S>
S* World::FindSystem() const {
  const std::size_t id = SystemTypeId<S>();
  if (id < systemsByType_.size() && systemsByType_[id]) return static_cast<S*>(systemsByType_[id]);
  for (const auto& s : systems_)
    if (auto* typed = dynamic_cast<S*>(s.get())) {
      RememberSystem(id, typed);
      return typed;
    }
  return nullptr;
}

/// The world of this run. Game code calls it where it has no component at hand.
inline World& CurrentWorld() {
  return *World::Current();
}

}  // namespace dh
