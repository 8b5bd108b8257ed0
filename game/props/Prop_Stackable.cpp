#include "game/props/Prop_Stackable.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/props/Prop_Controller.h"

void Prop_Stackable::Reflect(dh::Reflector& r) {
  r.field("canBeStackedOn", canBeStackedOn);
  r.field("canStackOnOtherProps", canStackOnOtherProps);
  r.field("overProp", overProp);
  r.field("isStacked", isStacked);
  r.field("hasStackedProp", hasStackedProp);
  r.field("otherPropGO", otherPropGO);
  r.field("lastPropGO", lastPropGO);
  r.field("myPropController", myPropController);
  r.field("myStackOffset", myStackOffset);
  r.field("otherPropStackOffset", otherPropStackOffset);
  r.field("stackPosition", stackPosition);
  r.field("mySortingGroup", mySortingGroup);
  r.computed("myPropController", "when it is created: the Prop_Controller above it");
  r.computed("mySortingGroup", "when it is created: the SortingGroup above it");
}

void Prop_Stackable::Awake() {
  myPropController = GetComponentInParent<Prop_Controller>(true);
  mySortingGroup = GetComponentInParent<dh::SortingGroup>(true);
}

Prop_Stackable* Prop_Stackable::PartOf(const dh::GameObject* object) {
  return object ? object->GetComponentInParent<Prop_Stackable>(true) : nullptr;
}

void Prop_Stackable::OnTriggerEnter2D(dh::Collider2D& other) {
  if (isStacked || !canStackOnOtherProps) return;
  const Prop_Stackable* under = PartOf(&other.gameObject());
  if (!under || under == this || !under->canBeStackedOn || under->hasStackedProp) return;
  overProp = true;
  otherPropGO = &other.gameObject();
}

void Prop_Stackable::OnTriggerExit2D(dh::Collider2D& other) {
  if (otherPropGO != &other.gameObject() || !myPropController || !myPropController->isSelected) return;
  overProp = false;
  if (Prop_Stackable* under = PartOf(otherPropGO.Get())) under->hasStackedProp = false;
  otherPropGO.Reset();
  DrawAsOwnGroup();
}

// The prop object is this part's grandparent; it leaves the prop it lay on for the top level,
// and the pick-up then makes it a loose prop again.
void Prop_Stackable::UnStackProp() {
  DropWhatLiesOnTop();
  if (!isStacked || !otherPropGO) return;
  if (Prop_Stackable* under = PartOf(otherPropGO.Get())) under->hasStackedProp = false;
  const dh::GameObject* parent = gameObject().Parent();
  if (dh::GameObject* prop = parent ? parent->Parent() : nullptr) prop->SetParent(nullptr);
  isStacked = false;
  DrawAsOwnGroup();
}

void Prop_Stackable::DrawAsOwnGroup() {
  if (mySortingGroup) mySortingGroup->SetEnabled(true);
}

void Prop_Stackable::DropWhatLiesOnTop() {
  if (!hasStackedProp || !myPropController) return;
  for (Prop_Stackable* part : myPropController->gameObject().GetComponentsInChildren<Prop_Stackable>(true))
    if (part != this && part->isStacked && PartOf(part->otherPropGO.Get()) == this) part->FallOff();
}

// The prop below may already have grown in the finger that picks it up; what falls off keeps its
// own size, not the size it had as part of that prop.
void Prop_Stackable::FallOff() {
  Prop_Controller* prop = myPropController.Get();
  UnStackProp();
  if (!prop) return;
  prop->ReturnToLooseProps();
  prop->transform().SetLocalScale(prop->OriginalScale);
  prop->hasBeenReleased = true;
  if (prop->myRigidbody2D) prop->myRigidbody2D->SetKinematic(false);
}
