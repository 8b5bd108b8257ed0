/*
 * Hands a carried trolley over to the doll it touches when it is let go, and ends the pushing
 * again. The trigger methods keep touchingADoll and colliderOnDoll up to date,
 * CheckIfTrolleyBeingHeld uses them to choose the doll, and UpdateAppearance finds the same doll
 * through the collider to stop it. The collider reference therefore has to stay set while the doll
 * pushes.
 */
#include "game/props/Shop_Trolley.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/props/Prop_Container.h"
#include "game/props/Prop_Controller.h"

void Shop_Trolley::Reflect(dh::Reflector& r) {
  r.field("touchingADoll", touchingADoll);
  r.field("colliderOnDoll", colliderOnDoll);
  r.field("handleBarSpriteRenderer", handleBarSpriteRenderer);
  r.field("handleBar", handleBar);
  r.field("myContainer", myContainer);
  r.field("heldHandleBarSprite", heldHandleBarSprite);
  r.field("unheldHandleBarSprite", unheldHandleBarSprite);
  r.field("pushedPositionChild", pushedPositionChild);
  r.field("HandleBarScaleForChild", HandleBarScaleForChild);
  r.field("pushedPositionAdult", pushedPositionAdult);
  r.field("HandleBarScaleForAdult", HandleBarScaleForAdult);
  r.field("mySortingGroup", mySortingGroup);
  r.method("CheckIfTrolleyBeingHeld", &Shop_Trolley::CheckIfTrolleyBeingHeld);
  r.method("UpdateAppearance", &Shop_Trolley::UpdateAppearance);
  r.method("DetachFromDoll", &Shop_Trolley::DetachFromDoll);
}

void Shop_Trolley::OnTriggerEnter2D(dh::Collider2D& other) {
  if (!Carried() || other.gameObject().tag != Tag::kDollBody) return;
  touchingADoll = true;
  // The first body touched stays the chosen one; touching a second doll does not replace it.
  if (!colliderOnDoll) colliderOnDoll = &other;
}

void Shop_Trolley::OnTriggerExit2D(dh::Collider2D& other) {
  // Only the noted body ends the contact; leaving another doll or any other collider changes
  // nothing.
  if (colliderOnDoll.Get() != &other) return;
  touchingADoll = false;
  colliderOnDoll = nullptr;
}

void Shop_Trolley::CheckIfTrolleyBeingHeld() {
  dh::Collider2D* body = colliderOnDoll.Get();
  if (!touchingADoll || !body) {
    // Dropping a leftover reference here keeps the next UpdateAppearance from reaching a doll that
    // is not pushing.
    colliderOnDoll = nullptr;
    return;
  }
  Doll_Controller* doll = DollOf(*body);
  Prop_Controller* trolley = TrolleyProp();
  if (!doll || !trolley || doll->holdingPropInLeftPaw || doll->holdingPropInRightPaw || doll->inCar ||
      doll->OnChair || doll->isPushingTrolley)
    return;
  // The trolley becomes a sibling of the body collider's object. This comes before the position is
  // set, because a local position counts from the new parent.
  trolley->gameObject().SetParent(body->gameObject().Parent(), true);
  using species = Doll_Controller::species;
  const bool child = doll->thisDoll == species::kitten || doll->thisDoll == species::BunnyChild;
  const bool adult = doll->thisDoll == species::cat || doll->thisDoll == species::BunnyAdult;
  // Another species still pushes, but the trolley gets no set place and the handle keeps its
  // scale.
  if (child || adult) {
    trolley->transform().SetLocalPosition(child ? pushedPositionChild : pushedPositionAdult);
    if (dh::GameObject* handle = handleBar.Get())
      handle->transform.SetLocalScale(child ? HandleBarScaleForChild : HandleBarScaleForAdult);
  }
  ShowHandle(heldHandleBarSprite);
  doll->PushTrolley(true);
}

void Shop_Trolley::UpdateAppearance() {
  ShowHandle(unheldHandleBarSprite);
  // The reference and touchingADoll are left as they are, so a trolley let go again without
  // leaving the body can be taken by the same doll.
  if (dh::Collider2D* body = colliderOnDoll.Get())
    if (Doll_Controller* doll = DollOf(*body)) doll->PushTrolley(false);
}

// The props lying in the basket no longer ride over a doll either.
void Shop_Trolley::DetachFromDoll() {
  ShowHandle(unheldHandleBarSprite);
  // Cleared so that a later pick-up does not act on the doll noted before the load.
  colliderOnDoll = nullptr;
  touchingADoll = false;
  Prop_Container* basket = myContainer.Get();
  if (!basket) return;
  for (const dh::Ref<dh::GameObject>* slot :
       {&basket->firstProp, &basket->secondProp, &basket->thirdProp, &basket->fourthProp, &basket->fifthProp,
        &basket->sixthProp, &basket->seventhProp, &basket->eightProp, &basket->ninthProp, &basket->tenthProp})
    if (dh::GameObject* held = slot->Get())
      if (auto* prop = held->GetComponent<Prop_Controller>()) prop->overDoll = false;
}

Prop_Controller* Shop_Trolley::TrolleyProp() const {
  return GetComponentInParent<Prop_Controller>(true);
}

bool Shop_Trolley::Carried() const {
  // A part without a Prop_Controller above it counts as not carried, so OnTriggerEnter2D then
  // notes no doll.
  const Prop_Controller* trolley = TrolleyProp();
  return trolley && trolley->isSelected;
}

void Shop_Trolley::ShowHandle(const std::shared_ptr<const dh::Sprite>& picture) {
  if (dh::SpriteRenderer* handle = handleBarSpriteRenderer.Get()) handle->sprite = picture;
}

Doll_Controller* Shop_Trolley::DollOf(const dh::Collider2D& body) {
  return body.gameObject().GetComponentInParent<Doll_Controller>(true);
}
