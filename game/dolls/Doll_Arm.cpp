#include "game/dolls/Doll_Arm.h"

#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Sleeve.h"
#include "game/state/PERSISTENCE.h"

void Doll_Arm::Reflect(dh::Reflector& r) {
  r.field("mySortingGroup", mySortingGroup);
  r.field("thisArm", thisArm);
  r.field("armIsBent", armIsBent);
  r.field("currentlyHoldingProp", currentlyHoldingProp);
  r.field("isPropUnpurchased", isPropUnpurchased);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("mySleeve", mySleeve);
  r.field("myDollController", myDollController);
  r.field("PE_Unpurchased", PE_Unpurchased);
  r.field("straightArmFur", straightArmFur);
  r.field("bentArmFur", bentArmFur);
  r.field("currentOutfitIndex", currentOutfitIndex);
  r.field("itemBeingHeld", itemBeingHeld);
  r.computed("myDollController", "when it is created: the Doll_Controller above it");
  r.method("BendArm", &Doll_Arm::BendArm);
  r.method("RemoveArmOutfit", &Doll_Arm::RemoveArmOutfit);
  r.method("UpdateHoldingStatus", &Doll_Arm::UpdateHoldingStatus);
}

void Doll_Arm::Awake() {
  myDollController = GetComponentInParent<Doll_Controller>(true);
}

void Doll_Arm::OnEnable() {
  const Doll_Controller* doll = myDollController.Get();
  if (!doll || !PERSISTENCE::instance->Get()) return;
  BendArm(thisArm == side::left ? doll->holdingPropInLeftPaw : doll->holdingPropInRightPaw);
}

void Doll_Arm::BendArm(bool hasBeenBent) {
  armIsBent = hasBeenBent;
  if (Doll_Sleeve* sleeve = mySleeve.Get()) sleeve->ChangeArmOutfit(currentOutfitIndex);
  ShowFur();
}

void Doll_Arm::RemoveArmOutfit() {
  ShowFur();
}

void Doll_Arm::UpdateHoldingStatus(bool isHoldingProp) {
  currentlyHoldingProp = isHoldingProp;
  Doll_Controller* doll = myDollController.Get();
  if (!doll) return;
  const bool right = thisArm == side::right;
  bool& holding = right ? doll->holdingPropInRightPaw : doll->holdingPropInLeftPaw;
  bool& unpurchased = right ? doll->unpurchasedPropInRightPaw : doll->unpurchasedPropInLeftPaw;
  if (!isHoldingProp) {
    holding = unpurchased = false;
    return;
  }
  holding = true;
  if (isPropUnpurchased) unpurchased = true;
}

// A prop taken out of the paw has had its holding status cleared already; the arm straightens only
// once the prop has left the arm's trigger, so that a prop dragged off does not snap the arm first.
void Doll_Arm::OnTriggerExit2D(dh::Collider2D& other) {
  const dh::GameObject& leaving = other.gameObject();
  if (leaving.tag == Tag::kCostume || leaving.tag == Tag::kTrolley) return;
  // A prop still in the paw has not left it, wherever its place in the paw puts it: otherwise the
  // paw would count itself free and take a second prop.
  if (leaving.Parent() == &gameObject()) return;
  if (itemBeingHeld.Get() != &leaving && currentlyHoldingProp) return;
  BendArm(false);
  itemBeingHeld = nullptr;
  currentlyHoldingProp = false;
  isPropUnpurchased = false;
}

// A doll whose template names no picture for the pose keeps the one it shows.
void Doll_Arm::ShowFur() {
  const std::shared_ptr<const dh::Sprite>& picture = armIsBent ? bentArmFur : straightArmFur;
  if (dh::SpriteRenderer* fur = mySpriteRenderer.Get(); fur && picture) fur->sprite = picture;
}
