#pragma once
// Dolls and props glide into drawers, beds and holders by the same timed move: a straight line
// from one point to another over a number of seconds of game time, one step per frame, optionally
// growing from scale 1 to a target scale on the way.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace dh {
struct GameTime;
class Transform;
}  // namespace dh

/// The timed straight move of dolls and props.
class StraightMove {
 public:
  /// The first step is taken at once; when the time is up the object stands at `target` (the scale
  /// keeps the last step's value). An `overTime` of 0 or less arrives at once.
  static dh::Routine Run(dh::Transform& transform, const dh::GameTime& time, dh::Vec3 source, dh::Vec3 target,
                         float overTime, bool scale, float targetScale);
};
