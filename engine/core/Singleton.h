#pragma once
// The run-wide object pattern: the first copy ever created becomes the instance and is kept across
// scene loads; every later copy destroys its own object at once. Call it first thing in Awake:
//
//   void Awake() override { if (!dh::KeepFirstInstance(this, instance)) return; ... }
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace dh {

template <class T>
bool KeepFirstInstance(T* self, PerRun<Ref<T>>& instance) {
  T* existing = instance->Get();
  if (existing && existing != self) {
    self->world().Destroy(&self->gameObject());
    return false;
  }
  instance = Ref<T>(self);
  self->world().DontDestroyOnLoad(&self->gameObject());
  return true;
}

}  // namespace dh
