#include "game/props/Prop_KitchenPaper_Roll.h"

#include "engine/physics/Collider2D.h"
#include "game/props/PropHooks.h"
#include "game/props/Prop_Controller.h"

void Prop_KitchenPaper_Roll::Reflect(dh::Reflector& r) {
  r.field("isOverEmptyKitchenRollHolder", isOverEmptyKitchenRollHolder);
  r.field("rollHolderReference", rollHolderReference);
  r.field("isEmpty", isEmpty);
  r.method("CheckIfRollSHouldGoInHolder", &Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder);
}

void Prop_KitchenPaper_Roll::OverHolder(bool overHolderBool, dh::Collider2D* otherCollider,
                                        bool holderIsEmpty) {
  if (otherCollider) rollHolderReference = &otherCollider->gameObject();
  isOverEmptyKitchenRollHolder = overHolderBool && holderIsEmpty;
}

void Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder() {
  if (!isOverEmptyKitchenRollHolder || !rollHolderReference) return;
  PaperHolder* holder = FindHookInParents(*rollHolderReference, prophook::kKitchenRollHolder);
  // Noted empty when the roll came over it, the holder may have been refilled since (a second roll
  // in another finger): a roll goes only into a holder that is empty now, and stays loose otherwise.
  if (!holder || !holder->HolderIsEmpty()) return;
  auto* prop = GetComponentInParent<Prop_Controller>(true);
  (prop ? prop->gameObject() : gameObject()).SetActive(false);
  holder->ReplaceRoll();
}
