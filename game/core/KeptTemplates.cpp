/*
 * Makes run-wide template copies on demand and points props' fields at them. Copies are looked up
 * by object name alone, so different originals sharing a name share the first one's copy.
 */
#include "game/core/KeptTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

dh::GameObject* KeptTemplates::Keep(const dh::GameObject& original) {
  // Also makes a repeated KeepIn harmless: a reference already pointing at a kept object stays as
  // it is.
  if (original.KeptAcrossLoads()) return const_cast<dh::GameObject*>(&original);
  dh::Ref<dh::GameObject>& copy = store_->copies[original.name];
  if (!copy) copy = original.world().Instantiate(original, &Holder(original.world()));
  return copy.Get();
}

void KeptTemplates::KeepIn(dh::Ref<dh::GameObject>& reference) {
  if (reference) reference = Keep(*reference);
}

void KeptTemplates::KeepIn(std::vector<dh::Ref<dh::GameObject>>& references) {
  for (dh::Ref<dh::GameObject>& reference : references) KeepIn(reference);
}

// Creates no holder: before the first copy is made the answer is false.
bool KeptTemplates::Holds(const dh::GameObject& object) {
  const dh::GameObject* holder = store_->holder.Get();
  return holder && object.IsChildOf(holder);
}

dh::GameObject& KeptTemplates::Holder(dh::World& world) {
  dh::Ref<dh::GameObject>& holder = store_->holder;
  if (!holder) {
    holder = world.CreateObject("KeptTemplates");
    holder->SetActive(false);
    world.DontDestroyOnLoad(holder.Get());
  }
  return *holder;
}
