#include "game/core/SceneChangeGate.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace {

struct State {
  uint64_t opened = 0;   // the last change begun
  uint64_t loading = 0;  // the last change that asked for its load
  dh::RoutineHandle routine;
};

dh::PerRun<State> state_;

}  // namespace

// A routine that is stopped before it loads (its button's object went away) ends its change.
bool SceneChangeGate::Busy(dh::World& world) {
  const State& s = *state_;
  return world.Scenes().LoadPending() || (s.loading < s.opened && s.routine.Running());
}

uint64_t SceneChangeGate::Open() {
  return ++state_->opened;
}

void SceneChangeGate::Follow(uint64_t change, const dh::RoutineHandle& routine) {
  if (change == state_->opened) state_->routine = routine;
}

void SceneChangeGate::Loading(uint64_t change) {
  state_->loading = std::max(state_->loading, change);
}
