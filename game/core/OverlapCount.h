#pragma once
// A doll is drawn from parts, and each part's collider reports its own contact with a seat or bed
// trigger. The doll has left the trigger only when the last of its colliders has, not when the
// first part slides off its edge (as happens when the doll is moved onto the seat's position).
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace dh {
class GameObject;
}

/// Counts, per touched object, how many of one object's colliders are in contact with it.
class OverlapCount {
 public:
  /// One more collider touches `object`.
  void Enter(dh::GameObject& object);
  /// One collider left `object`; true when none touches it any more (also for an object never
  /// counted, whose contact began before counting did).
  bool Exit(dh::GameObject& object);

 private:
  std::vector<std::pair<dh::Ref<dh::GameObject>, int>> counts_;
};
