/*
 * Looks through the containers, drums and surprise boxes of a world and returns the first broken
 * rule as a sentence, or an empty string. Check notes the holder of each prop first, then tests
 * each holder's count, flag and slots, and turns to the boxes last. The slot tests keep nothing
 * between calls. The box test remembers in openedAt_ when it first saw a box opened, so one
 * ContainerChecks object has to be kept and called frame after frame for its timing to work.
 */
#include "SoakContainerChecks.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/props/MACHINE_Container.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_DeliveryBox.h"
#include "game/props/Prop_GroceryBag.h"
#include "game/props/Prop_PizzaBox_Closed.h"

namespace soak {

namespace {

// The packaging goes a second after opening; the frame in which that second ends may be long.
constexpr double kPackagingGrace = 1.25;

// Climbs from the component's object to the root, putting each parent's name in front, which gives
// a path such as "Props/Bag".
std::string NameOf(const dh::Component& c) {
  std::string name = c.gameObject().name;
  for (const dh::GameObject* o = c.gameObject().Parent(); o; o = o->Parent()) name = o->name + "/" + name;
  return name;
}

// Stops at kSlots as well as at slotsFilled, because this runs before CheckSlots has tested that
// the count is in range. emplace keeps the first holder noted, so a prop met again is reported
// with both names, even when both slots belong to one holder.
template <class Holder>
std::string NoteHeld(const Holder& holder, std::map<const dh::GameObject*, std::string>& holderOf) {
  for (int n = 1; n <= holder.slotsFilled && n <= Holder::kSlots; ++n) {
    const dh::GameObject* prop = holder.PropInSlot(n);
    if (!prop) continue;
    auto [it, fresh] = holderOf.emplace(prop, NameOf(holder));
    if (!fresh) return prop->name + " lies in two containers: " + it->second + " and " + NameOf(holder);
  }
  return {};
}

template <class Holder>
std::string CheckSlots(const Holder& holder, bool childrenOfHolder) {
  const std::string who = NameOf(holder);
  if (holder.slotsFilled < 0 || holder.slotsFilled > Holder::kSlots)
    return who + " holds " + std::to_string(holder.slotsFilled) + " props in " +
           std::to_string(Holder::kSlots) + " slots";
  if (holder.containerIsFull != (holder.slotsFilled == Holder::kSlots))
    return who + " says it is " + (holder.containerIsFull ? "full" : "not full") + " with " +
           std::to_string(holder.slotsFilled) + " props";
  // Goes over the slots past the count too, so that a leftover prop is found: with slotsFilled at
  // 2, a prop in slot 3 is reported.
  for (int n = 1; n <= Holder::kSlots; ++n) {
    const dh::GameObject* prop = holder.PropInSlot(n);
    if (n > holder.slotsFilled) {
      if (prop) return who + " keeps " + prop->name + " in slot " + std::to_string(n) + " above its count";
      continue;
    }
    if (!prop) continue;  // a prop destroyed while inside (none is, today) leaves a gap, not a fault
    if (childrenOfHolder && prop->Parent() != &holder.gameObject())
      return prop->name + " lies in slot " + std::to_string(n) + " of " + who + " but is not its child";
  }
  return {};
}

// Without a prop list there is nothing to be missing from, so the answer is then true, as it is
// for a null prop.
bool Listed(const dh::World& world, const dh::GameObject* prop) {
  const PERSIST_PROPS* list = PERSIST_PROPS::instance->Get();
  if (!list || !prop) return true;
  for (const auto& p : list->allProps)
    if (p.Get() == prop) return true;
  return false;
}

}  // namespace

std::string ContainerChecks::Check(const dh::World& world) {
  const auto containers = world.FindObjectsOfType<Prop_Container>(true);
  const auto drums = world.FindObjectsOfType<MACHINE_Container>(true);
  std::map<const dh::GameObject*, std::string> inContainer, inDrum;
  for (const Prop_Container* c : containers)
    if (std::string broken = NoteHeld(*c, inContainer); !broken.empty()) return broken;
  for (const MACHINE_Container* c : drums)
    if (std::string broken = NoteHeld(*c, inDrum); !broken.empty()) return broken;
  for (const Prop_Container* c : containers)
    if (std::string broken = CheckSlots(*c, true); !broken.empty()) return broken;
  // A drum's props need not be its children, so the parent test is left out here.
  for (const MACHINE_Container* c : drums)
    if (std::string broken = CheckSlots(*c, false); !broken.empty()) return broken;
  return CheckBoxes(world);
}

std::string ContainerChecks::CheckBoxes(const dh::World& world) {
  // Pairs each box with what it let out. A null entry is skipped below, and a single non-null one
  // is enough to count the box as opened.
  std::vector<std::pair<const dh::Component*, std::vector<const dh::GameObject*>>> boxes;
  for (const Prop_DeliveryBox* b : world.FindObjectsOfType<Prop_DeliveryBox>(true))
    boxes.push_back({b, {b->newGift.Get()}});
  for (const Prop_GroceryBag* b : world.FindObjectsOfType<Prop_GroceryBag>(true))
    boxes.push_back({b, {b->newGift01.Get(), b->newGift02.Get(), b->newGift03.Get(), b->newGift04.Get()}});
  for (const Prop_PizzaBox_Closed* b : world.FindObjectsOfType<Prop_PizzaBox_Closed>(true))
    boxes.push_back({b, {b->newGift.Get()}});
  const double now = world.Time().Now();
  // Boxes gone from the world are forgotten, so that a new one at the same address starts afresh.
  std::map<const dh::Component*, double> stillHere;
  for (const auto& [box, made] : boxes)
    if (auto it = openedAt_.find(box); it != openedAt_.end()) stillHere.insert(*it);
  openedAt_ = std::move(stillHere);
  for (const auto& [box, made] : boxes) {
    bool opened = false;
    for (const dh::GameObject* prop : made) {
      if (!prop) continue;
      opened = true;
      if (!Listed(world, prop))
        return prop->name + ", let out of " + NameOf(*box) + ", is not in the prop list";
    }
    if (!opened) continue;
    // emplace leaves an existing entry alone, so the time stays that of the first sighting. A box
    // first seen opened at 10.0 and still active passes at 11.2 and is reported at 11.3, since 1.3
    // exceeds 1.25.
    const double since = openedAt_.emplace(box, now).first->second;
    if (box->gameObject().ActiveSelf() && now - since > kPackagingGrace)
      return NameOf(*box) + " is still there " + std::to_string(now - since) + " s after it opened";
  }
  return {};
}

}  // namespace soak
