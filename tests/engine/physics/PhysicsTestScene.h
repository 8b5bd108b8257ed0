#pragma once
// A tiny scene builder for the physics tests: objects with box colliders and bodies, a component
// that writes every contact event it hears as "listener phase other", and stepping one physics
// step per frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh::test {

enum class BodyKind { Static, Kinematic, Dynamic };

inline const char* Name(BodyKind k) {
  switch (k) {
    case BodyKind::Static:
      return "Static";
    case BodyKind::Kinematic:
      return "Kinematic";
    case BodyKind::Dynamic:
      return "Dynamic";
  }
  return "?";
}

/// Writes what it hears into a shared list; optional actions run inside the handlers.
class ContactRecorder : public Component {
  DH_COMPONENT(ContactRecorder)
  std::vector<std::string>* log = nullptr;
  std::function<void(Collider2D&)> onEnter, onStay, onExit;

  void OnTriggerEnter2D(Collider2D& other) override { Hear("enter", other, onEnter); }
  void OnTriggerStay2D(Collider2D& other) override { Hear("stay", other, onStay); }
  void OnTriggerExit2D(Collider2D& other) override { Hear("exit", other, onExit); }

 private:
  void Hear(const char* phase, Collider2D& other, const std::function<void(Collider2D&)>& action) {
    if (gameObject().IsDestroyed())
      ADD_FAILURE() << gameObject().name << " heard " << phase << " after Destroy";
    if (log) log->push_back(gameObject().name + " " + phase + " " + other.gameObject().name);
    if (action) action(other);
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  World world;
  std::vector<std::string> events;

  PhysicsWorld& Physics() { return world.System<PhysicsWorld>(); }

  /// A root object at a world position, or a child at a local one, with a recorder; not yet live.
  GameObject* Object(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform.SetLocalPosition(position);
    o->AddComponent<ContactRecorder>()->log = &events;
    return o;
  }

  static Rigidbody2D* AddBody(GameObject* o, BodyKind kind) {
    if (kind == BodyKind::Static) return nullptr;
    auto* b = o->AddComponent<Rigidbody2D>();
    b->isKinematic = kind == BodyKind::Kinematic;
    b->gravityScale = 0;  // tests that want falling say so
    return b;
  }

  static BoxCollider2D* AddBox(GameObject* o, Vec2 size, bool trigger = true) {
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }

  /// A live object with a box collider and, unless static, a body.
  GameObject* Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}, bool trigger = true,
                  BodyKind kind = BodyKind::Kinematic) {
    GameObject* o = Object(name, position);
    AddBody(o, kind);
    AddBox(o, size, trigger);
    world.Awaken(o);
    return o;
  }

  /// One frame of exactly one physics step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.Frame(World::kFixedStep);
  }

  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(events);
    return taken;
  }
};

using Events = std::vector<std::string>;

}  // namespace dh::test
