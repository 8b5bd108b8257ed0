#pragma once
// Components that a world system lists while they are enabled join it in OnEnable and leave it in
// OnDisable. Leaving looks the system up without making it: while the world is torn down the
// system may already be gone, and then there is nothing to leave.
#include "engine/core/World.h"

namespace dh {

template <class System, class Member>
void JoinSystem(Member& member) {
  member.world().template System<System>().Add(member);
}

template <class System, class Member>
void LeaveSystem(Member& member) {
  if (auto* system = member.world().template FindSystem<System>()) system->Remove(member);
}

}  // namespace dh
