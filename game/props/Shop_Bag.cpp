/*
 * Counts what goes into a shop bag and shows the bag as full on request. The count does not
 * trigger the picture change; the caller decides when to call BagIsFull.
 */
#include "game/props/Shop_Bag.h"

#include "engine/render/SpriteRenderer.h"

void Shop_Bag::Reflect(dh::Reflector& r) {
  r.field("itemCount", itemCount);
  r.field("BackOfBag", BackOfBag);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("emptyBag", emptyBag);
  r.field("fullBag", fullBag);
  r.method("increaseContentCount", &Shop_Bag::increaseContentCount);
  r.method("BagIsFull", &Shop_Bag::BagIsFull);
}

void Shop_Bag::Awake() {
  // A renderer already bound is kept.
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
}

void Shop_Bag::increaseContentCount() {
  itemCount += 1;
}

void Shop_Bag::BagIsFull() {
  if (mySpriteRenderer) mySpriteRenderer->sprite = fullBag;
  if (BackOfBag) BackOfBag->SetActive(false);
}
