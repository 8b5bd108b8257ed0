/*
 * Runs the limited uses of shampoo and perfume and puts a spare toilet roll into an empty holder.
 * Shampoo spends a use on touching a doll's head, perfume on pick-up, and both end in
 * LieDownWhenUsedUp. For a roll, OverHolder notes the holder, and CheckIfRollSHouldGoInHolder
 * later acts on that note after checking the holder once more.
 */
#include "game/props/Prop_Toiletry.h"

#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Head.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Controller.h"

namespace {

constexpr float kOnItsSide = 90;

}  // namespace

void Prop_Toiletry::Reflect(dh::Reflector& r) {
  r.field("thisToiletry", thisToiletry);
  r.field("numberOfUses", numberOfUses);
  r.field("isOverEmptyToiletRollHolder", isOverEmptyToiletRollHolder);
  r.field("myPropController", myPropController);
  r.field("myParticleSystem", myParticleSystem);
  r.field("rollHolderReference", rollHolderReference);
  r.field("isEmpty", isEmpty);
  r.method("CheckIfRollSHouldGoInHolder", &Prop_Toiletry::CheckIfRollSHouldGoInHolder);
  r.method("SprayPerfume", &Prop_Toiletry::SprayPerfume);
}

void Prop_Toiletry::Awake() {
  myPropController = GetComponentInParent<Prop_Controller>(true);
  if (!myParticleSystem) myParticleSystem = GetComponentInChildren<dh::ParticleSystem>(true);
  // The two bottles start from these constants whatever numberOfUses held before; a toilet roll
  // keeps its value.
  if (thisToiletry == toiletryType::Perfume) numberOfUses = kPerfumeSprays;
  if (thisToiletry == toiletryType::Shampoo) numberOfUses = kShampooWashes;
}

bool Prop_Toiletry::IsBottle() const {
  return thisToiletry == toiletryType::Shampoo || thisToiletry == toiletryType::Perfume;
}

void Prop_Toiletry::OnTriggerEnter2D(dh::Collider2D& other) {
  if (thisToiletry != toiletryType::Shampoo || numberOfUses <= 0) return;
  if (!myPropController || !myPropController->isSelected) return;
  if (other.gameObject().tag != Tag::kDollHead) return;
  auto* head = other.gameObject().GetComponent<Doll_Head>();
  if (!head) return;
  head->WashHair();
  // Each entry into a head costs one use, so three washes take the count from 3 to 0 and a fourth
  // contact stops at the first check.
  numberOfUses -= 1;
}

void Prop_Toiletry::OnTriggerExit2D(dh::Collider2D& other) {
  // The turn waits for a contact to end, so shampoo stays upright during its last wash.
  if (IsBottle()) LieDownWhenUsedUp();
}

void Prop_Toiletry::OverHolder(bool overHolderBool, dh::Collider2D* otherCollider, bool holderIsEmpty) {
  if (otherCollider) rollHolderReference = &otherCollider->gameObject();
  // Leaving a holder clears only this flag; rollHolderReference may still name the old holder, so
  // the flag has to be tested first.
  isOverEmptyToiletRollHolder = overHolderBool && holderIsEmpty;
}

void Prop_Toiletry::CheckIfRollSHouldGoInHolder() {
  if (!isOverEmptyToiletRollHolder || !rollHolderReference) return;
  PaperHolder* holder = FindHookInParents(*rollHolderReference, prophook::kToiletRollHolder);
  // Noted empty when the roll came over it, the holder may have been refilled since (a second roll
  // in another finger): a roll goes only into a holder that is empty now, and stays loose otherwise.
  if (!holder || !holder->HolderIsEmpty()) return;
  (myPropController ? myPropController->gameObject() : gameObject()).SetActive(false);
  holder->ReplaceRoll();
}

void Prop_Toiletry::SprayPerfume(bool sprayScent) {
  if (!myParticleSystem) return;
  if (sprayScent) {
    // With two sprays, the second pick-up brings the count to 0 and the release after it lays the
    // bottle down; a third pick-up stops here.
    if (numberOfUses <= 0) return;
    myParticleSystem->Play();
    numberOfUses -= 1;
    return;
  }
  myParticleSystem->Stop();
  LieDownWhenUsedUp();
}

void Prop_Toiletry::LieDownWhenUsedUp() {
  if (numberOfUses > 0 || isEmpty) return;
  isEmpty = true;
  // The quarter turn is added to the current rotation, so without the isEmpty check each later
  // call would turn the bottle further.
  transform().SetRotation(transform().Rotation() + kOnItsSide);
}
