#pragma once
// One scene change at a time. A change asked for while another is still on its way (its button's
// wait before the load, or the load itself, which is carried out at the start of the next frame)
// would load from the wrong scene: the new scene would take the old one for the scene it came
// from, or a curtain would be left shown and the sound paused in a scene with no button to lift
// them. So a change is refused while another is under way; the first one ends as its button says.
#include <cstdint>

#include "engine/core/Routine.h"

namespace dh {
class World;
}

class SceneChangeGate {
 public:
  /// Whether a change asked for earlier has not been loaded yet.
  static bool Busy(dh::World& world);
  /// A change begins; the number names it in the calls below.
  static uint64_t Open();
  /// The routine that will ask for the change's load; the change is under way while it runs.
  static void Follow(uint64_t change, const dh::RoutineHandle& routine);
  /// The change asks for its load now (from then on the scene manager's pending load holds it).
  static void Loading(uint64_t change);
};
