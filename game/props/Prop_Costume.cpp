#include "game/props/Prop_Costume.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ListEntry.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Body.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Stackable.h"
#include "game/state/PERSISTENCE.h"

namespace {

constexpr float kBoxWidth = 1.4f;
constexpr float kFoldedHeight = 0.7f;
constexpr float kGarmentBagHeight = 2.6f;
constexpr float kBesideTheDoll = 2;  // the old outfit lands this far right of the doll

}  // namespace

void Prop_Costume::Reflect(dh::Reflector& r) {
  r.field("inGarmentBag", inGarmentBag);
  r.field("costumeCrumples", costumeCrumples);
  r.field("costumeOutfitIndex", costumeOutfitIndex);
  r.field("touchingADoll", touchingADoll);
  r.field("isStacked", isStacked);
  r.field("isFolded", isFolded);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myRigidbody2D", myRigidbody2D);
  r.field("myPropController", myPropController);
  r.field("myPropStack", myPropStack);
  r.field("myBoxCollider2D", myBoxCollider2D);
  r.field("dollOutfitIndex", dollOutfitIndex);
  r.field("dollIsStanding", dollIsStanding);
  r.field("dollFloorY", dollFloorY);
  r.field("colliderOnDoll", colliderOnDoll);
  r.field("crumpledOutfitColor", crumpledOutfitColor);
  r.method("ChangeCostumeProp", &Prop_Costume::ChangeCostumeProp);
  r.method("DropCostumeProp", &Prop_Costume::DropCostumeProp);
  r.method("WashCostume", &Prop_Costume::WashCostume);
}

void Prop_Costume::Awake() {
  if (!myBoxCollider2D) myBoxCollider2D = GetComponent<dh::BoxCollider2D>();
  if (!myPropController) myPropController = GetComponentInParent<Prop_Controller>(true);
}

void Prop_Costume::Start() {
  if (inGarmentBag) return SetBox(kGarmentBagHeight);
  ShowFromList(costumeOutfitIndex, false);
  SetBox(kFoldedHeight);
}

void Prop_Costume::SetBox(float height) {
  if (dh::BoxCollider2D* box = myBoxCollider2D.Get()) box->size = {kBoxWidth, height};
}

// A list entry the play state does not hold is logged and the picture stays as it is.
void Prop_Costume::ShowFromList(int index, bool unfolded) {
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  const auto* picture = EntryAt(unfolded ? state->unfoldedOutfitList : state->foldedOutfitList, index);
  if (!picture) {
    world().GetLog().Write("Problem inside Prop_Costume > outfit " + std::to_string(index));
    return;
  }
  if (dh::SpriteRenderer* shown = mySpriteRenderer.Get()) {
    shown->sprite = *picture;
    shown->color = {};
  }
}

void Prop_Costume::ShowCrumpled(dh::Color tint) {
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  dh::SpriteRenderer* shown = mySpriteRenderer.Get();
  if (!state || !shown) return;
  shown->sprite = state->crumpledOutfitSprite;
  shown->color = tint;
}

void Prop_Costume::OnTriggerEnter2D(dh::Collider2D& other) {
  if (other.gameObject().tag != Tag::kDollBody) return;
  touchingADoll = true;
  colliderOnDoll = &other;
  if (const Doll_Body* body = other.gameObject().GetComponent<Doll_Body>())
    dollOutfitIndex = body->currentOutfitIndex;
}

// Only the body last touched counts: a costume carried across one doll onto the next still
// touches the second when it leaves the first.
void Prop_Costume::OnTriggerExit2D(dh::Collider2D& other) {
  if (other.gameObject().tag == Tag::kDollBody && colliderOnDoll.Get() == &other) touchingADoll = false;
}

void Prop_Costume::OnTouchBegan() {
  const Prop_Stackable* stack = myPropStack.Get();
  if (!stack || !stack->hasStackedProp) ShowFromList(costumeOutfitIndex, true);
  SetBox(kFoldedHeight);
}

void Prop_Costume::OnTouchEnded() {
  dh::Collider2D* touched = colliderOnDoll.Get();
  Doll_Body* body = touched ? touched->gameObject().GetComponent<Doll_Body>() : nullptr;
  if (touchingADoll && body) {
    // What the doll wears now: another costume may have dressed it since this one first touched it.
    dollOutfitIndex = body->currentOutfitIndex;
    body->ChangeBodyOutfit(costumeOutfitIndex);
    // A doll that could not put this outfit on keeps its own, and the costume stays what it is:
    // swapping anyway would lose this outfit and show the doll's twice.
    if (body->currentOutfitIndex == costumeOutfitIndex) {
      dollIsStanding = body->isStandingOnFloor;
      dollFloorY = body->floorYposition;
      ChangeCostumeProp(dollOutfitIndex);
      return;
    }
  }
  if (isFolded) return ShowFromList(costumeOutfitIndex, false);
  ShowCrumpled(crumpledOutfitColor);
}

void Prop_Costume::ChangeCostumeProp(int indexOfCostumeToSwitchTo) {
  costumeOutfitIndex = indexOfCostumeToSwitchTo;
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (costumeCrumples) {
    const dh::Color* colour =
        state ? EntryAt(state->crumpledOutfitColors, indexOfCostumeToSwitchTo) : nullptr;
    if (colour) {
      isFolded = false;
      crumpledOutfitColor = {colour->r, colour->g, colour->b, 1};
      ShowCrumpled(crumpledOutfitColor);
    } else {
      world().GetLog().Write("Problem inside Prop_Costume > ChangeCostumeProp");
    }
  } else {
    ShowFromList(indexOfCostumeToSwitchTo, false);
  }
  DropCostumeProp();
}

// Beside a standing doll, at its floor line; a loose costume then falls, so it never floats.
void Prop_Costume::DropCostumeProp() {
  if (!dollIsStanding) return;
  dh::GameObject& prop = myPropController ? myPropController->gameObject() : gameObject();
  const dh::Vec3 p = prop.transform.Position();
  prop.transform.SetPosition({p.x + kBesideTheDoll, dollFloorY, p.z});
  const Prop_Controller* controller = myPropController.Get();
  if (controller && controller->Props && prop.Parent() == controller->Props.Get())
    if (dh::Rigidbody2D* body = prop.GetComponent<dh::Rigidbody2D>()) body->SetKinematic(false);
}

void Prop_Costume::WashCostume() {
  ShowFromList(costumeOutfitIndex, false);
  isFolded = true;
}
