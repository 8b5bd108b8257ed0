/*
 * Each position is worked out from the game time elapsed since the start, so uneven frames do not
 * change the duration.
 */
#include "game/core/StraightMove.h"

#include "engine/core/GameTime.h"
#include "engine/core/Transform.h"

dh::Routine StraightMove::Run(dh::Transform& transform, const dh::GameTime& time, dh::Vec3 source,
                              dh::Vec3 target, float overTime, bool scale, float targetScale) {
  const double start = time.Now();
  const dh::Vec3 endScale{targetScale, targetScale, 0};
  for (double elapsed = 0; elapsed < overTime; elapsed = time.Now() - start) {
    const float f = static_cast<float>(elapsed / overTime);
    transform.SetPosition(dh::Lerp(source, target, f));
    if (scale) transform.SetLocalScale(dh::Lerp(dh::Vec3{1, 1, 1}, endScale, f));
    co_await dh::WaitFrame{};
  }
  // The loop ends before the fraction reaches 1, so the exact end point is set here.
  transform.SetPosition(target);
}
