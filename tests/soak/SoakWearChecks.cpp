/*
 * Compares the props lying in the paws, heads and faces of dolls with what the arm, head, face and
 * doll components record, and matches each new "FoodEaten" event to a food that was put away.
 * Check returns the first mismatch as a sentence, and an empty string when all agree. The wear
 * checks look only at the present state, but CheckMeals compares it with the foods and event count
 * kept from an earlier call, so Check has to run after each frame. A wear mismatch returns before
 * CheckMeals and leaves that memory as it was.
 */
#include "SoakWearChecks.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Head.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Accessory.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Food.h"
#include "game/props/Prop_Hat.h"

namespace soak {

namespace {

// Builds the path from the root down, such as "Doll/Arm" for an Arm under a Doll, so that
// like-named parts of different dolls can be told apart.
std::string NameOf(const dh::GameObject& object) {
  std::string name = object.name;
  for (const dh::GameObject* o = object.Parent(); o; o = o->Parent()) name = o->name + "/" + name;
  return name;
}

/// The props lying directly in `holder` (a paw, a head or a face).
std::vector<const dh::GameObject*> PropsIn(const dh::GameObject& holder) {
  // Only direct children count; a prop nested under another prop is not listed.
  std::vector<const dh::GameObject*> props;
  for (const dh::GameObject* child : holder.Children())
    if (child->GetComponent<Prop_Controller>()) props.push_back(child);
  return props;
}

bool CountsWithDoll(const dh::GameObject& prop) {
  const Prop_Controller* controller = prop.GetComponent<Prop_Controller>();
  return controller && controller->isChildedToDoll;
}

std::string CheckPaw(const Doll_Arm& arm) {
  const std::string paw = NameOf(arm.gameObject());
  const std::vector<const dh::GameObject*> held = PropsIn(arm.gameObject());
  // Comes first because the tests below look at the front prop only.
  if (held.size() > 1) return paw + " holds " + std::to_string(held.size()) + " props at once";
  // With no doll recorded, dollSays stays false and the doll's flags are left out, so the arm's
  // own record and the prop are still tested.
  const Doll_Controller* doll = arm.myDollController.Get();
  const bool left = arm.thisArm == Doll_Arm::side::left;
  const bool dollSays = doll && (left ? doll->holdingPropInLeftPaw : doll->holdingPropInRightPaw);
  // An empty paw needs the arm's and the doll's flags clear. A full one needs them set, the
  // recorded item to be this very prop, and the prop to count itself with a doll.
  if (held.empty()) {
    if (arm.currentlyHoldingProp) return paw + " says it holds a prop but none is in it";
    if (dollSays)
      return NameOf(doll->gameObject()) + " says its paw " + paw + " holds a prop but none is in it";
    return {};
  }
  const dh::GameObject& prop = *held.front();
  const std::string what = prop.name + " in " + paw;
  if (!arm.currentlyHoldingProp) return what + ": the paw counts itself free";
  if (arm.itemBeingHeld.Get() != &prop) return what + ": the paw records another item";
  if (doll && !dollSays) return what + ": the doll's flag for that paw is not set";
  if (!CountsWithDoll(prop)) return what + ": the prop does not count itself with a doll";
  return {};
}

// The component may sit on a child of the prop, but the prop itself is returned, because that is
// the object the head's record is compared with.
template <class Wearable>
const dh::GameObject* WornOne(const dh::GameObject& prop) {
  return prop.GetComponentInChildren<Wearable>(true) ? &prop : nullptr;
}

std::string CheckHead(const Doll_Head& head) {
  const std::string who = NameOf(head.gameObject());
  std::vector<const dh::GameObject*> hats;
  for (const dh::GameObject* prop : PropsIn(head.gameObject()))
    if (WornOne<Prop_Hat>(*prop)) hats.push_back(prop);
  if (hats.size() > 1) return who + " wears " + std::to_string(hats.size()) + " hats at once";
  if (hats.empty()) return {};
  const dh::GameObject& hat = *hats.front();
  if (head.hatOnHead.Get() != &hat || !head.isWearingHat)
    return hat.name + " sits on " + who + ", which does not record it as its hat";
  if (!CountsWithDoll(hat)) return hat.name + " on " + who + " does not count itself with a doll";
  return {};
}

std::string CheckFace(const Doll_Face& face) {
  const std::string who = NameOf(face.gameObject());
  int glasses = 0, beards = 0;
  for (const dh::GameObject* prop : PropsIn(face.gameObject())) {
    const Prop_Accessory* accessory = prop->GetComponentInChildren<Prop_Accessory>(true);
    if (!accessory) continue;
    // An accessory of a kind other than glasses is taken for a beard.
    const bool isGlasses = accessory->thisAccessoryType == Prop_Accessory::kindOfAccessory::glasses;
    (isGlasses ? glasses : beards) += 1;
    const dh::GameObject* recorded = isGlasses ? face.glassesOnHead.Get() : face.beardOnHead.Get();
    const bool wearing = isGlasses ? face.isWearingGlasses : face.isWearingBeard;
    if (recorded != prop || !wearing) return prop->name + " sits on " + who + ", which does not record it";
    if (!CountsWithDoll(*prop)) return prop->name + " on " + who + " does not count itself with a doll";
  }
  if (glasses > 1 || beards > 1)
    return who + " wears " + std::to_string(glasses) + " glasses and " + std::to_string(beards) + " beards";
  return {};
}

}  // namespace

std::string WearChecks::Check(dh::World& world) {
  for (const Doll_Arm* arm : world.FindObjectsOfType<Doll_Arm>(true))
    if (std::string broken = CheckPaw(*arm); !broken.empty()) return broken;
  for (const Doll_Head* head : world.FindObjectsOfType<Doll_Head>(true))
    if (std::string broken = CheckHead(*head); !broken.empty()) return broken;
  for (const Doll_Face* face : world.FindObjectsOfType<Doll_Face>(true))
    if (std::string broken = CheckFace(*face); !broken.empty()) return broken;
  return CheckMeals(world);
}

// A meal names its food by the prop's name; some listed food of that name must have been active at
// the last check and be put away now.
std::string WearChecks::CheckMeals(dh::World& world) {
  std::map<const dh::GameObject*, bool> now;
  if (const PERSIST_PROPS* list = PERSIST_PROPS::instance->Get())
    for (const auto& entry : list->allProps)
      if (const dh::GameObject* prop = entry.Get(); prop && prop->GetComponentInChildren<Prop_Food>(true))
        now[prop] = prop->ActiveSelf();
  const auto& events = world.GetAnalytics().Memory().Events();
  std::set<const dh::GameObject*> eaten;
  // Events before eventsSeen_ were matched by an earlier call.
  for (std::size_t i = eventsSeen_; i < events.size(); ++i) {
    if (events[i].name != "FoodEaten") continue;
    const auto type = events[i].values.find("food type");
    // A missing key and a value that is not a string both leave this null.
    const std::string* food =
        type == events[i].values.end() ? nullptr : std::get_if<std::string>(&type->second);
    if (!food) return "a \"FoodEaten\" names no food type";
    const dh::GameObject* putAway = nullptr;
    for (const auto& [prop, active] : now) {
      // The food must be inactive now, known and active at the last completed check, and not yet
      // claimed by another event. With two apples put away in one frame, two events claim one each
      // and a third finds none.
      const auto before = foodActive_.find(prop);
      if (prop->name == *food && !active && before != foodActive_.end() && before->second &&
          !eaten.contains(prop))
        putAway = prop;
    }
    if (!putAway)
      return "\"FoodEaten\" for " + *food + " but no listed " + *food + " was put away in that frame";
    eaten.insert(putAway);
  }
  // Reached only when each new event found its food; after a failure the next call tries the same
  // events again, against the old states.
  eventsSeen_ = events.size();
  foodActive_ = std::move(now);
  return {};
}

}  // namespace soak
