/*
 * Picks the pictures a doll's body shows, as plain fur or an outfit in a standing or sitting pose,
 * and keeps the arms in step with it. Start, a change of seat and a change of outfit go through
 * ShowOutfit or ShowPlainFur, which set the main renderer and then pass the sleeve index or the
 * bare look to both arms. The outfit pictures are read from the play state on each call, while
 * currentOutfitIndex and isSitting remember what to show when only the pose or only the outfit
 * changes. Trigger contacts set two flags and leave the pictures alone.
 */
#include "game/dolls/Doll_Body.h"

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ListEntry.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Sleeve.h"
#include "game/state/PERSISTENCE.h"

namespace {

// Every list an outfit change reads, so that an index past one of them changes nothing at all.
bool OutfitListsHold(const PERSISTENCE& s, int i) {
  // The entry is tested before it is read, so an index past the cape flags gives false here.
  const bool cape = EntryAt(s.wearingCapeWithCostume, i) && s.wearingCapeWithCostume[i];
  // The cape pictures need to reach the index only for an outfit that has a cape: with three cape
  // pictures, index 4 passes if its cape flag is false and fails if it is true.
  return EntryAt(s.OutfitListForStandingOutfit, i) && EntryAt(s.OutfitListForSittingOutfit, i) &&
         EntryAt(s.showingFurBehindCostumes, i) && EntryAt(s.wearingCapeWithCostume, i) &&
         EntryAt(s.wearingCastCostume, i) && (!cape || EntryAt(s.OutfitListForCapes, i));
}

}  // namespace

void Doll_Body::Reflect(dh::Reflector& r) {
  r.field("isShowingFur", isShowingFur);
  r.field("isWearingCape", isWearingCape);
  r.field("isWearingCast", isWearingCast);
  r.field("isStandingOnFloor", isStandingOnFloor);
  r.field("floorYposition", floorYposition);
  r.field("oneCheckBool", oneCheckBool);
  r.field("isSitting", isSitting);
  r.field("isWearingCostume", isWearingCostume);
  r.field("overBody", overBody);
  r.field("trolleyCollision", trolleyCollision);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myParticleSystem", myParticleSystem);
  r.field("myAudioSource", myAudioSource);
  r.field("myDollController", myDollController);
  r.field("myLeftArm", myLeftArm);
  r.field("myRightArm", myRightArm);
  r.field("myHead", myHead);
  r.field("myBodySpriteRenderer", myBodySpriteRenderer);
  r.field("bodyFurStanding", bodyFurStanding);
  r.field("bodyFurSitting", bodyFurSitting);
  r.field("myCapeSpriteRenderer", myCapeSpriteRenderer);
  r.field("currentOutfitIndex", currentOutfitIndex);
  // Start overwrites these two after loading: isSitting in every case, the index only when a doll
  // is found among the parents.
  r.computed("currentOutfitIndex", "at its start: the doll's currentCostume");
  r.computed("isSitting", "at its start: whether the doll is on a chair");
  r.method("DollHasBeenSeated", &Doll_Body::DollHasBeenSeated);
  r.method("ChangeBodyOutfit", &Doll_Body::ChangeBodyOutfit);
  r.method("RemoveBodyOutfit", &Doll_Body::RemoveBodyOutfit);
}

// The doll's start hands the body its outfit index; the body takes it here too, so the result does
// not depend on which of the two starts first. The doll is found for this and not kept.
void Doll_Body::Start() {
  const Doll_Controller* doll = GetComponentInParent<Doll_Controller>(true);
  // Without a doll the index keeps its loaded value and the body counts as standing.
  if (doll) currentOutfitIndex = doll->currentCostume;
  const bool onChair = doll && doll->OnChair;
  isSitting = onChair;
  if (isWearingCostume) {
    ShowOutfit(currentOutfitIndex, isSitting, "Start");
    oneCheckBool = false;
    return;
  }
  ShowPlainFur(isSitting);
  // Set after the fur is drawn: a doll starting on a chair shows plain fur now, and its outfit
  // from the next DollHasBeenSeated on.
  isWearingCostume = onChair;
}

void Doll_Body::DollHasBeenSeated(bool hasBeenSeated) {
  isStandingOnFloor = false;
  isSitting = hasBeenSeated;
  if (!isWearingCostume) {
    ShowPlainFur(hasBeenSeated);
    return;
  }
  // Uses the isShowingFur left by the last outfit change, since a new pose keeps the same outfit.
  ShowFurBeneath(hasBeenSeated);
  ShowOutfit(currentOutfitIndex, hasBeenSeated, "DollHasBeenSeated");
}

void Doll_Body::ChangeBodyOutfit(int toCostumeIndex) {
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  // Checked before the effect, the sound and the flags, so a refused index leaves the doll wholly
  // as it was.
  if (!state || !OutfitListsHold(*state, toCostumeIndex)) {
    world().GetLog().Write("Problem inside Doll_Body > ChangeBodyOutfit");
    return;
  }
  if (dh::ParticleSystem* effect = myParticleSystem.Get()) effect->Play(true);
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  if (myHead)
    if (Doll_Head* head = myHead->GetComponent<Doll_Head>()) head->JustEaten();
  const auto i = static_cast<std::size_t>(toCostumeIndex);
  isShowingFur = state->showingFurBehindCostumes[i];
  isWearingCape = state->wearingCapeWithCostume[i];
  isWearingCast = state->wearingCastCostume[i];
  // Also brings the right arm back when an outfit without a cast follows one with a cast.
  if (myRightArm) myRightArm->SetActive(!isWearingCast);
  // An outfit without a cape clears the picture, or the previous cape would stay on.
  if (dh::SpriteRenderer* cape = myCapeSpriteRenderer.Get())
    cape->sprite = isWearingCape ? state->OutfitListForCapes[i] : nullptr;
  // Must follow the isShowingFur assignment above, which it reads.
  ShowFurBeneath(isSitting);
  ShowOutfit(toCostumeIndex, isSitting, "ChangeBodyOutfit");
}

void Doll_Body::RemoveBodyOutfit() {
  // The effect plays here too, but not the sound or the head's reaction; currentOutfitIndex is
  // kept.
  if (dh::ParticleSystem* effect = myParticleSystem.Get()) effect->Play(true);
  ShowPlainFur(isSitting);
}

void Doll_Body::OnTriggerEnter2D(dh::Collider2D& other) {
  MarkContact(other.gameObject(), true);
}

void Doll_Body::OnTriggerExit2D(dh::Collider2D& other) {
  MarkContact(other.gameObject(), false);
}

// The outfit's picture in the pose, and its sleeves; the index becomes the body's.
void Doll_Body::ShowOutfit(int index, bool sitting, const char* operation) {
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  // Only the list for the requested pose is consulted; a missing play state and a missing entry
  // both end in the log, with the index and sleeves untouched.
  const SpriteRef* picture =
      !state
          ? nullptr
          : EntryAt(sitting ? state->OutfitListForSittingOutfit : state->OutfitListForStandingOutfit, index);
  if (!picture) {
    world().GetLog().Write(std::string("Problem inside Doll_Body > ") + operation);
    return;
  }
  if (dh::SpriteRenderer* body = mySpriteRenderer.Get()) body->sprite = *picture;
  currentOutfitIndex = index;
  SleevesShow(index);
}

void Doll_Body::ShowPlainFur(bool sitting) {
  const SpriteRef& fur = sitting ? bodyFurSitting : bodyFurStanding;
  // Without a fur picture for the pose the body keeps its present one, yet the arms still go bare.
  if (dh::SpriteRenderer* body = mySpriteRenderer.Get(); body && fur) body->sprite = fur;
  ArmsShowFur();
}

void Doll_Body::ShowFurBeneath(bool sitting) {
  dh::SpriteRenderer* fur = myBodySpriteRenderer.Get();
  if (!fur) return;
  fur->SetEnabled(isShowingFur);
  // The picture is set only while the layer is shown; a hidden layer gets the right pose when an
  // outfit next shows it.
  if (isShowingFur) fur->sprite = sitting ? bodyFurSitting : bodyFurStanding;
}

// Null for an unset arm as well as for an object without the component, so callers need one test.
Doll_Arm* Doll_Body::Arm(const dh::Ref<dh::GameObject>& arm) const {
  return arm ? arm->GetComponent<Doll_Arm>() : nullptr;
}

void Doll_Body::SleevesShow(int index) {
  for (const dh::Ref<dh::GameObject>* arm : {&myLeftArm, &myRightArm})
    if (Doll_Arm* a = Arm(*arm))
      if (Doll_Sleeve* sleeve = a->mySleeve.Get()) sleeve->ChangeArmOutfit(index);
}

void Doll_Body::ArmsShowFur() {
  for (const dh::Ref<dh::GameObject>* arm : {&myLeftArm, &myRightArm})
    if (Doll_Arm* a = Arm(*arm)) a->RemoveArmOutfit();
}

// Enter passes true and exit false; objects with other tags change neither flag.
void Doll_Body::MarkContact(const dh::GameObject& other, bool touching) {
  if (other.tag == Tag::kCostume)
    overBody = touching;
  else if (other.tag == Tag::kTrolley)
    trolleyCollision = touching;
}
