/*
 * Keeps a doll's glasses and beard in step with its face. Each accessory is held as a flag plus a
 * reference, and Worn turns that pair into the hook that Awake positions and SleepyTime rotates.
 * OnTriggerExit2D clears the pair once the accessory leaves the trigger and is no longer a child
 * of the face.
 */
#include "game/dolls/Doll_Face.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/DollHooks.h"

namespace {

// Null unless the flag is set, the reference holds an object and FindHook finds a hook on it, so
// callers have one pointer to test.
WornAccessory* Worn(bool wearing, const dh::Ref<dh::GameObject>& accessory) {
  return wearing && accessory ? FindHook(*accessory, dollhook::kAccessory) : nullptr;
}

}  // namespace

void Doll_Face::Reflect(dh::Reflector& r) {
  r.field("dollSpecies", dollSpecies);
  r.field("dollIsSleeping", dollIsSleeping);
  r.field("directionDollIsSleeping", directionDollIsSleeping);
  r.field("dollSortingGroup", dollSortingGroup);
  r.field("isWearingGlasses", isWearingGlasses);
  r.field("isWearingBeard", isWearingBeard);
  r.field("glassesOnHead", glassesOnHead);
  r.field("beardOnHead", beardOnHead);
  r.computed("dollSpecies", "when it is created: the doll's thisDoll");
}

void Doll_Face::Awake() {
  if (const Doll_Controller* doll = GetComponentInParent<Doll_Controller>(true)) dollSpecies = doll->thisDoll;
  if (WornAccessory* glasses = Worn(isWearingGlasses, glassesOnHead)) glasses->PositionAccessory();
  if (WornAccessory* beard = Worn(isWearingBeard, beardOnHead)) beard->PositionAccessory();
}

void Doll_Face::SleepyTime(bool isAsleep, int bedOrientation) {
  dollIsSleeping = isAsleep;
  for (WornAccessory* worn : {Worn(isWearingGlasses, glassesOnHead), Worn(isWearingBeard, beardOnHead)}) {
    if (!worn) continue;
    worn->SetRotated(isAsleep);
    if (isAsleep) worn->SetAccessoryDirection(bedOrientation);
  }
  // Waking leaves the last bed direction stored, so the value means something only while
  // dollIsSleeping is true.
  if (isAsleep) directionDollIsSleeping = bedOrientation;
}

void Doll_Face::OnTriggerExit2D(dh::Collider2D& other) {
  const dh::GameObject& leaving = other.gameObject();
  if (leaving.tag != Tag::kAccessory) return;
  // A beard or necklace worn below the face sits outside its trigger: still worn while it is ours.
  if (leaving.Parent() == &gameObject()) return;
  // Matched by identity: another accessory that merely passes through the trigger does not take
  // off the one being worn.
  if (glassesOnHead.Get() == &leaving) {
    glassesOnHead = nullptr;
    isWearingGlasses = false;
  } else if (beardOnHead.Get() == &leaving) {
    beardOnHead = nullptr;
    isWearingBeard = false;
  }
}
