#include "game/props/Prop_KitchenPaper_Sheet.h"

#include "engine/render/SpriteRenderer.h"
#include "game/props/PropHooks.h"

void Prop_KitchenPaper_Sheet::Reflect(dh::Reflector& r) {
  r.field("inHolder", inHolder);
  r.field("myKitchenRollHolder", myKitchenRollHolder);
  r.field("spawnLocation", spawnLocation);
  r.method("OnSelect", &Prop_KitchenPaper_Sheet::OnSelect);
}

// A sheet taken from an empty holder has left it all the same: were it still counted as hanging
// there, picking it up anywhere after a refill would pull a new sheet from the wall.
void Prop_KitchenPaper_Sheet::OnSelect() {
  if (!inHolder) return;
  inHolder = false;
  PaperHolder* holder = AsPaperHolder(myKitchenRollHolder.Get());
  if (!holder || holder->HolderIsEmpty()) return;
  holder->DispenseSheetOfToiletPaper();
  if (auto* picture = GetComponentInChildren<dh::SpriteRenderer>(true)) picture->SetEnabled(true);
}
