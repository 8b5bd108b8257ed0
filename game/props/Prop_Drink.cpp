/*
 * Turns contacts with mouths and bottles into drinking and pouring around one shared flag,
 * glassIsFull. A bottle contact is passed on to the bottle together with that flag, and
 * UpdateDrinkPropAppearance sets the flag and shows or hides the liquid sprite. OverMouth clears
 * the flag at once but leaves the sprite showing, so the animation it triggers can hide the liquid
 * later through Prop_DrinkController.
 */
#include "game/props/Prop_Drink.h"

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Mouth.h"
#include "game/props/Prop_Bottle.h"

void Prop_Drink::Reflect(dh::Reflector& r) {
  r.field("isTakeawayCup", isTakeawayCup);
  r.field("isPotion", isPotion);
  r.field("potionColor", potionColor);
  r.field("isPathogen", isPathogen);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("mySortingGroup", mySortingGroup);
  r.field("myAnimator", myAnimator);
  r.field("myCollider", myCollider);
  r.field("glassIsFull", glassIsFull);
  r.field("liquidColor", liquidColor);
  r.field("dollReference", dollReference);
}

void Prop_Drink::Start() {
  if (!isTakeawayCup) UpdateDrinkPropAppearance(glassIsFull, liquidColor);
}

bool Prop_Drink::Carried() const {
  const dh::SortingGroup* group = mySortingGroup.Get();
  return group && group->sortingLayerName == SortingLayer::kSelected;
}

void Prop_Drink::OverMouth(dh::Collider2D* otherCollider) {
  if (!otherCollider) return;
  dh::GameObject& mouth = otherCollider->gameObject();
  dollReference = &mouth;
  // The mouth is stored before this test, so dollReference changes even when nothing is drunk. A
  // glass that isn't being carried, or one held to an owl, stops here.
  if (!Carried() || mouth.tag == Tag::kOwl) return;
  dh::Animator* animator = myAnimator.Get();
  Doll_Head* head = mouth.GetComponentInParent<Doll_Head>(true);
  if (glassIsFull && !isTakeawayCup) {
    if (animator) animator->SetTrigger("DRINK");
    // Cleared before the effects, so another mouth contact finds an empty glass and one filling is
    // drunk once.
    glassIsFull = false;
    if (head) head->JustEaten();
    Doll_Controller* doll = mouth.GetComponentInParent<Doll_Controller>(true);
    // Alpha is forced to 1: a potionColor of (0.2, 0.8, 0.4, 0) reaches the doll as (0.2, 0.8,
    // 0.4, 1).
    const dh::Color opaque{potionColor.r, potionColor.g, potionColor.b, 1};
    if (isPotion && doll) doll->ChangeFurColour(opaque);
    if (isPathogen) {
      if (doll) doll->ChangeFaceColour(opaque);
      if (Doll_Mouth* eater = mouth.GetComponent<Doll_Mouth>()) eater->GetSick();
    }
  } else if (isTakeawayCup) {
    if (animator) animator->SetTrigger("DRINK");
    if (head) head->JustEaten();
  }
}

void Prop_Drink::UpdateDrinkPropAppearance(bool isGlassFull, dh::Color liquidInBottleColor) {
  glassIsFull = isGlassFull;
  dh::SpriteRenderer* liquid = mySpriteRenderer.Get();
  // Emptying returns before the colour is stored, so the colour argument is ignored and
  // liquidColor keeps that of the last filling.
  if (!isGlassFull) {
    if (liquid) liquid->SetEnabled(false);
    return;
  }
  liquidColor = liquidInBottleColor;
  if (!liquid) return;
  liquid->SetEnabled(true);
  liquid->color = liquidColor;
}

void Prop_Drink::OnTriggerEnter2D(dh::Collider2D& other) {
  if (!Pourable() || other.gameObject().tag != Tag::kBottle) return;
  if (Prop_Bottle* bottle = other.gameObject().GetComponentInChildren<Prop_Bottle>())
    bottle->OverGlass(glassIsFull, myCollider.Get());
}

void Prop_Drink::OnTriggerExit2D(dh::Collider2D& other) {
  if (!Pourable() || other.gameObject().tag != Tag::kBottle) return;
  if (Prop_Bottle* bottle = other.gameObject().GetComponentInChildren<Prop_Bottle>()) bottle->StopPouring();
}
