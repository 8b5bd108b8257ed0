#pragma once
#include <cstdint>

namespace dh {

/// Game time of the running world. Tests step it exactly; nothing reads the wall clock.
struct GameTime {
  double time = 0;               ///< seconds of game time at the start of this frame
  float deltaTime = 0;           ///< seconds since the previous frame
  double fixedTime = 0;          ///< game time of the latest physics step
  float fixedDeltaTime = 0.02f;  ///< length of one physics step
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;

  /// The time a component sees: the physics step's time inside FixedUpdate, else the frame's.
  double Now() const { return inFixedStep ? fixedTime : time; }
};

}  // namespace dh
