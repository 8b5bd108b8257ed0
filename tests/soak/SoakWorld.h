#pragma once
// What the soak's player and its invariants both need to know about the world they play in.
#include "engine/core/Event.h"

namespace dh {
class GameObject;
class World;
}  // namespace dh

namespace soak {

enum class ObjectKind { Doll, Prop, Fixture, Other };

/// Dolls and props by their controllers; a fixture is anything else with a collider of its own that
/// is not part of a doll or a prop (floors, seats, beds, bins, doors, the drawer).
ObjectKind KindOf(const dh::GameObject& object);
/// The nearest object up the tree, the object itself first, that is a doll or a prop; or null.
const dh::GameObject* DollOrPropAbove(const dh::GameObject& object);
/// Live, not being destroyed, and active in the hierarchy.
bool IsPlayable(const dh::GameObject& object);

/// Counts the scene loads of a world.
class LoadWatch {
 public:
  explicit LoadWatch(dh::World& world);
  ~LoadWatch();
  LoadWatch(const LoadWatch&) = delete;
  LoadWatch& operator=(const LoadWatch&) = delete;

  int Count() const { return count_; }

 private:
  dh::World& world_;
  dh::SubscriptionId subscription_;
  int count_ = 0;
};

}  // namespace soak
