#pragma once
#include <atomic>
#include <cstddef>

namespace dh {

class Component;
class GameObject;
class World;

/// An engine module that takes part in the frame (input, physics, drawing). Systems are called in
/// the order they were added, at fixed points of the frame (see World.h).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// After a pending scene load, before any physics step: read the frame's input.
  virtual void BeginFrame(World& world) {}
  /// After FixedUpdate of every component, once per physics step.
  virtual void PhysicsStep(World& world) {}
  /// After LateUpdate and the destroys: build what the frame shows.
  virtual void EndFrame(World& world) {}
  /// A component is about to be freed; drop any pointer to it.
  virtual void ComponentFreed(Component& component) {}
  /// A live object's scale turned to or from nothing (a zero x or y), or it moved under another
  /// parent: whether it and everything below it are scaled to nothing may have changed.
  virtual void FlatnessChanged(GameObject& object) {}
};

/// A number per system type, handed out on first use, that worlds index their systems by.
std::size_t NextSystemTypeId();
template <class S>
std::size_t SystemTypeId() {
  static const std::size_t id = NextSystemTypeId();
  return id;
}

}  // namespace dh
