#pragma once
// The floor of last resort. A doll or prop that falls past every floor of the scene would fall
// for ever, out of the child's reach: a released toy must come to rest somewhere. The physics
// world hands over every falling body that drops below the lowest floor of the scene, and the
// catch puts it back with its lowest point inside the lowest floor that carries its kind (for a
// prop, a shelf too), where its foot meets that floor at the next physics step and it settles by
// the floor's own rules.
// Where no floor carries it (the start scene has none), it is held still in the air, and falls on
// when a scene with floors comes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace dh {
class Rigidbody2D;
class World;
}  // namespace dh
class ENV_FloorCollider;

/// Puts a doll or prop that fell past every floor back onto the lowest floor that carries it.
class FloorCatch {
 public:
  /// Floors tell the catch when they come into the scene and leave it.
  static void FloorEnabled(ENV_FloorCollider& floor);
  static void FloorDisabled(ENV_FloorCollider& floor);

  /// How far below the bottom of the lowest floor's trigger a falling body is caught.
  static constexpr float kMargin = 1;

 private:
  static void UpdateFallLimit(dh::World& world);
  static void Land(dh::Rigidbody2D& body);
  static ENV_FloorCollider* LowestCarrying(bool doll);
  static void Wait(dh::Rigidbody2D& body);
  static void ResumeWaitingFalls();

  struct Waiting {
    dh::Ref<dh::Rigidbody2D> body;
    dh::Vec3 at;  // where it was held
  };
  inline static dh::PerRun<std::vector<dh::Ref<ENV_FloorCollider>>> floors_;
  inline static dh::PerRun<std::vector<Waiting>> waiting_;
};
