// A prop released over a free paw becomes a child of the paw and travels with its doll. The paw's
// object carries the arm (layer 15, tagged "DollArm"); the doll (Doll_Controller) and the sorting
// group that draws it are found among the paw's ancestors.
#include "game/props/Prop_Controller.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/Prop_Costume.h"

namespace {

constexpr float kScaleInDrawer = 0.8f;

const Doll_Controller* DollOfPaw(const dh::GameObject& paw) {
  return paw.GetComponentInParent<Doll_Controller>(true);
}

// The group that draws the doll's body is the nearest one above the paw (the paw has its own).
bool DollIsDragged(const dh::GameObject& paw) {
  const dh::GameObject* body = paw.Parent();
  const auto* group = body ? body->GetComponentInParent<dh::SortingGroup>(true) : nullptr;
  return group && group->sortingLayerName == SortingLayer::kSelected;
}

}  // namespace

bool Prop_Controller::MayBeHeld() const {
  const std::string& tag = gameObject().tag;
  if (tag == Tag::kCannotBeHeld) return false;
  if (tag != Tag::kCostume) return true;
  const auto* costume = GetComponentInChildren<Prop_Costume>();
  return costume && costume->isStacked;
}

void Prop_Controller::ChildPropToPaw(dh::GameObject* newParent) {
  if (!newParent || newParent->layer != Layer::kDollPaw) return;
  Doll_Arm* paw = newParent->GetComponent<Doll_Arm>();
  if (!paw || !MayBeHeld() || paw->currentlyHoldingProp) {
    if (myRigidbody2D) myRigidbody2D->SetKinematic(false);
    SetSortingLayer(SortingLayer::kFloor20);
    return;
  }
  gameObject().SetParent(newParent);
  transform().SetLocalPosition(heldPropOffsetVector);
  const Doll_Controller* doll = DollOfPaw(*newParent);
  propSavedState.isBeingHeld = true;
  if (doll) propSavedState.dollBeingHeldBy = doll->dollID;
  isChildedToDoll = true;
  if (paw->thisArm == Doll_Arm::side::right)
    FaceOtherWayInRightPaw();
  else
    overRightPaw = false;
  if (gameObject().tag == Tag::kUnpurchased) paw->isPropUnpurchased = true;
  paw->UpdateHoldingStatus(true);
  paw->itemBeingHeld = &gameObject();
  paw->BendArm(true);
  SetSortingLayer(DollIsDragged(*newParent) ? SortingLayer::kSelected : SortingLayer::kCharacters);
  if (doll && doll->isInCD) {
    // Smaller in the drawer, still facing the way the paw turned it.
    const float x = transform().LocalScale().x < 0 ? -kScaleInDrawer : kScaleInDrawer;
    transform().SetLocalScale({x, kScaleInDrawer, kScaleInDrawer});
  }
}

// The carried rotation turned half about the vertical axis. Drawn in the plane, that turn is a mirror
// image, which the scale's x carries.
void Prop_Controller::FaceOtherWayInRightPaw() {
  overLeftPaw = false;
  transform().SetRotation(-rotationWhenSelected.z);
  dh::Vec3 scale = transform().LocalScale();
  scale.x = -scale.x;
  transform().SetLocalScale(scale);
}
