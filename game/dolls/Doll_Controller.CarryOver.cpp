// Parking a doll in its drawer slot when a scene load leaves it no place in the scene shown.
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Head.h"
#include "game/state/PERSISTENCE.h"

namespace {

constexpr float kDrawerScale = 0.8f;
// Depth keeps scale 1: a depth scale of 0 would put the doll's parts at its own depth, and a touch
// would pick a part instead of the doll.
constexpr float kDepthScale = 1;

}  // namespace

// A shop doll has no slot or tab: the steps that reach them are skipped for it.
void Doll_Controller::DollInCDOnSceneChange() {
  StopDrawerMoves();
  LetGoOfTrolley();
  collidingWithFloor = false;
  overCharacterDrawer = true;
  HoldStill();
  SetSortingLayerName(std::string(SortingLayer::kCharacterDrawer));
  if (!isShopDoll) {
    // Shown exactly when its tab is the one shown, as a tab change would leave it. The drawer may
    // have been closed on another tab than the first (closing keeps the tab), and a doll of the
    // first tab shown then would lie over the doll that tab shows in the same slot.
    DollHiddenInCD(!myCDSlotActive);
    if (dh::GameObject* slot = myCharacterDrawerSlot.Get()) {
      gameObject().SetParent(slot, true);
      transform().SetLocalScale({kDrawerScale, kDrawerScale, kDepthScale});
    }
    if (CharacterDrawerSlotPart* slotPart = myCDSlot_Component.Get())
      if (CharacterDrawerTabPart* tabPart = myCDTab_Component.Get())
        slotPart->UpdateDollOccupancy(true, tabPart->TabNumber());
  }
  if (Doll_Body* body = myBody.Get()) body->DollHasBeenSeated(false);
  if (dollIsSleeping) WakeInTheDrawer();
}

// Upright, without blanket, body and arms shown; the bed and its record are left as they are, so
// that the doll is tucked in again when its scene comes back.
void Doll_Controller::WakeInTheDrawer() {
  WakeUp();
}

// A trolley the doll was pushing goes back among the loose props before the doll moves, so that
// it is neither carried into the drawer nor left under a doll that no longer pushes it.
void Doll_Controller::LetGoOfTrolley() {
  if (isPushingTrolley) PushTrolley(false);
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  dh::GameObject* looseProps = state ? state->PropsParent.Get() : nullptr;
  std::vector<dh::GameObject*> trolleys;
  std::vector<dh::GameObject*> open{&gameObject()};
  while (!open.empty()) {
    dh::GameObject* o = open.back();
    open.pop_back();
    for (dh::GameObject* child : o->Children()) {
      if (child->tag == Tag::kTrolley)
        trolleys.push_back(child);
      else
        open.push_back(child);
    }
  }
  for (dh::GameObject* trolley : trolleys) trolley->SetParent(looseProps, true);
}
