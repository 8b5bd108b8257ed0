// A prop released over a free paw becomes a child of the paw and travels with its doll. The paw's
// object carries the arm (layer 15, tagged "DollArm"); its parent draws the doll's body and its
// grandparent carries the doll (Doll_Controller).
#include "game/props/Prop_Controller.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/PropPaw.h"
#include "game/core/StackedCostume.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"

namespace {

constexpr int kRightArm = 0;
constexpr float kScaleInDrawer = 0.8f;

const Doll_Controller* DollOfPaw(const dh::GameObject& paw) {
  const dh::GameObject* body = paw.Parent();
  const dh::GameObject* doll = body ? body->Parent() : nullptr;
  return doll ? doll->GetComponent<Doll_Controller>() : nullptr;
}

bool DollIsDragged(const dh::GameObject& paw) {
  const dh::GameObject* body = paw.Parent();
  const auto* group = body ? body->GetComponent<dh::SortingGroup>() : nullptr;
  return group && group->sortingLayerName == SortingLayer::kSelected;
}

}  // namespace

bool Prop_Controller::MayBeHeld() const {
  const std::string& tag = gameObject().tag;
  if (tag == Tag::kCannotBeHeld) return false;
  if (tag != Tag::kCostume) return true;
  const auto* costume = GetComponentInChildren<StackedCostume>();
  return costume && costume->IsStacked();
}

void Prop_Controller::ChildPropToPaw(dh::GameObject* newParent) {
  if (!newParent || newParent->layer != Layer::kDollPaw) return;
  PropPaw* paw = newParent->GetComponent<PropPaw>();
  if (!paw || !MayBeHeld() || paw->CurrentlyHoldingProp()) {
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
  if (paw->ThisArm() == kRightArm)
    FaceOtherWayInRightPaw();
  else
    overRightPaw = false;
  if (gameObject().tag == Tag::kUnpurchased) paw->MarkPropUnpurchased();
  paw->UpdateHoldingStatus(true);
  paw->SetItemBeingHeld(&gameObject());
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
