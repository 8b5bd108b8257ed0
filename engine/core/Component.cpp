/*
 * Forwards a component's requests to its owning object and, through it, to the world, which
 * delivers enable callbacks and runs routines. Using the transform, the world or a routine needs
 * an owner; the enabled flag can be set before there is one.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace dh {

Transform& Component::transform() const {
  return owner_->transform;
}

World& Component::world() const {
  return owner_->world();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy() && !owner_->IsDestroyed();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored even when no callback follows, so a component can be switched off before its object is
  // live.
  enabled_ = on;
  // A destroyed component hears nothing more until its goodbye at the end of the frame.
  if (!owner_ || !owner_->IsLive() || destroyed_ || owner_->IsDestroyed()) return;
  if (on) {
    owner_->world().DeliverEnable(*this);
  } else {
    owner_->world().DeliverDisable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  World& w = world();
  if (destroyed_) return {};  // its routines could outlive it
  RoutineHandle handle = w.Routines().Start(std::move(routine), *owner_, this);
  if (!handle.Task().lock() && !owner_->ActiveInHierarchy())
    w.GetLog().Write("Routine not started: " + owner_->name + " is inactive");
  // Runs after every start attempt, including one that yielded no live task.
  w.FlushRoutineFailures();
  return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
  world().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  world().Routines().StopStartedBy(*this);
}

}  // namespace dh
