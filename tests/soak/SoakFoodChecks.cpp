/*
 * Tests refilled food and frying pans in a world and reports the first broken rule as a sentence,
 * or an empty string. Check goes from the candy and tray spots to the pizza slices and then the
 * pans, each step running only if the one before found nothing. Maps built afresh on each call
 * pair a spot or box with its first waiting copy, so a failed insertion reveals the second.
 * Nothing is remembered between frames.
 */
#include "SoakFoodChecks.h"

#include <cmath>
#include <map>
#include <unordered_set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "game/props/Machine_Kitchen_Hob.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Candy.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food_PizzaSlice.h"
#include "game/props/Prop_FryingPan.h"
#include "game/props/Prop_PizzaBox_Open.h"
#include "game/props/Prop_Tray.h"

namespace soak {

namespace {

std::string NameOf(const dh::GameObject& o) {
  std::string name = o.name;
  for (const dh::GameObject* p = o.Parent(); p; p = p->Parent()) name = p->name + "/" + name;
  return name;
}

// Spots are told apart to a hundredth of a unit, in the plane of the screen.
std::pair<long, long> SpotOf(dh::Vec3 at) {
  // Rounding makes a key that ignores tiny differences: x at 1.231 and at 1.234 both give 123,
  // while 1.236 gives 124.
  return {std::lround(at.x * 100), std::lround(at.y * 100)};
}

// Waiting copies of one kind: each live one still to be taken, by the spot it was made on.
template <class Kind>
std::string CheckWaiting(const dh::World& world, const char* kind) {
  std::map<std::pair<long, long>, const dh::GameObject*> waitingAt;
  for (const Kind* k : world.FindObjectsOfType<Kind>()) {
    if (!k->oneUse) continue;
    const dh::GameObject& o = k->gameObject();
    if (const auto* prop = o.GetComponent<Prop_Controller>(); prop && prop->isSelected)
      return "the waiting " + std::string(kind) + " " + NameOf(o) + " is carried";
    // The key is where the copy was made, not where it is now, so two waiting copies of one spot
    // are caught even if one has moved.
    auto [it, fresh] = waitingAt.emplace(SpotOf(k->spawnLocation), &o);
    if (!fresh)
      return "the " + std::string(kind) + " spot of " + NameOf(*it->second) +
             " holds a second waiting copy, " + NameOf(o);
  }
  return {};
}

}  // namespace

std::string FoodChecks::Check(const dh::World& world) const {
  std::string broken = CheckSpots(world);
  if (broken.empty()) broken = CheckSlices(world);
  if (broken.empty()) broken = CheckPans(world);
  return broken;
}

std::string FoodChecks::CheckSpots(const dh::World& world) const {
  std::string broken = CheckWaiting<Prop_Candy>(world, "candy");
  if (broken.empty()) broken = CheckWaiting<Prop_Tray>(world, "tray");
  return broken;
}

std::string FoodChecks::CheckSlices(const dh::World& world) const {
  // Gathered once, so that each slice needs only a lookup. Without a prop list the set stays
  // empty, and the test for taken slices is skipped.
  std::unordered_set<const dh::GameObject*> listed;
  if (const PERSIST_PROPS* list = PERSIST_PROPS::instance->Get())
    for (const auto& p : list->allProps) listed.insert(p.Get());
  std::map<const dh::GameObject*, const dh::GameObject*> waitingIn;  // box, its waiting slice
  for (const Prop_Food_PizzaSlice* slice : world.FindObjectsOfType<Prop_Food_PizzaSlice>(true)) {
    const dh::GameObject& o = slice->gameObject();
    if (!slice->inPizzaBox) {
      if (PERSIST_PROPS::instance->Get() && !listed.count(&o))
        return "the slice " + NameOf(o) + " was taken from its box but is not in the prop list";
      continue;
    }
    const dh::GameObject* box = slice->PizzaBox.Get();
    // The slice must be a direct child of the very box it names, and that box must be an open one.
    if (!box || !box->GetComponent<Prop_PizzaBox_Open>() || o.Parent() != box)
      return "the slice " + NameOf(o) + " waits outside the pizza box it names";
    auto [it, fresh] = waitingIn.emplace(box, &o);
    if (!fresh) return NameOf(*box) + " holds two waiting slices, " + it->second->name + " and " + o.name;
  }
  return {};
}

std::string FoodChecks::CheckPans(const dh::World& world) const {
  for (const Prop_FryingPan* pan : world.FindObjectsOfType<Prop_FryingPan>()) {
    const dh::ParticleSystem* steam = pan->myParticleSystem.Get();
    if (!steam || !steam->IsPlaying()) continue;
    const Machine_Kitchen_Hob* hob = pan->myHob.Get();
    // Both the pan's own flags and the hob's isOn are required, so a pan whose hobIsOn lags behind
    // a hob that went out is reported while it steams.
    if (!pan->isOverHob || !pan->hobIsOn || !hob || !hob->isOn)
      return "the frying pan " + NameOf(pan->gameObject()) + " steams off a lit hob";
  }
  return {};
}

}  // namespace soak
