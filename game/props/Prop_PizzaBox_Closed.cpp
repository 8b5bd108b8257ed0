/*
 * Swaps a closed pizza box for an open one over two touches. The first touch through OnSelect
 * collects the box and registers it with the prop list; the next calls OpenBox, which clones the
 * kept template at the box, registers the clone and hides the closed picture.
 * DisableDeliveryContainer then marks the box opened and starts PutAway, which moves and
 * deactivates it after a delay.
 */
#include "game/props/Prop_PizzaBox_Closed.h"

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/KeptTemplates.h"
#include "game/core/SurpriseBox.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/state/PERSISTENCE.h"

namespace {

// Where the empty box is put away before it goes, out of every finger's reach.
constexpr dh::Vec3 kPutAway{0, 25, 0};

}  // namespace

void Prop_PizzaBox_Closed::Reflect(dh::Reflector& r) {
  r.field("propsParent", propsParent);
  r.field("LargeCollider", LargeCollider);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myPE", myPE);
  r.field("mySE", mySE);
  r.field("openPizzaBox", openPizzaBox);
  r.field("PizzaBoxPosition", PizzaBoxPosition);
  r.field("isCollected", isCollected);
  r.field("isOpened", isOpened);
  r.field("newGift", newGift);
  r.method("OnSelect", &Prop_PizzaBox_Closed::OnSelect);
  r.method("DisableDeliveryContainer", &Prop_PizzaBox_Closed::DisableDeliveryContainer);
}

// A taken box is on the run-wide prop list and may be opened after its scene, and that scene's
// templates, are gone: the open box is cloned from a kept copy.
void Prop_PizzaBox_Closed::Awake() {
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
  KeptTemplates::KeepIn(openPizzaBox);
}

void Prop_PizzaBox_Closed::Start() {
  if (PERSISTENCE* state = PERSISTENCE::instance->Get())
    if (state->PropsParent) propsParent = state->PropsParent;
}

void Prop_PizzaBox_Closed::OnSelect() {
  if (isCollected) {
    // A collected box that has already been opened ignores the touch, so no second open box is
    // made while PutAway is still waiting.
    if (!isOpened) OpenBox();
    return;
  }
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  surprisebox::Collect(state ? state->frontDoorAnimator.Get() : nullptr, LargeCollider.Get(),
                       mySpriteRenderer.Get());
  isCollected = true;
  PERSIST_PROPS::Register(gameObject());
}

void Prop_PizzaBox_Closed::OpenBox() {
  isCollected = false;
  surprisebox::Open(myPE.Get(), mySE.Get(), nullptr);
  // Without a template no open box appears and newGift is untouched, but the closed box is still
  // hidden and put away.
  if (openPizzaBox) {
    const dh::Vec3 box = transform().Position();
    dh::GameObject* open = world().Instantiate(*openPizzaBox, {box.x, box.y, surprisebox::kContentsDepth}, 0);
    open->SetActive(true);
    newGift = open;
    PERSIST_PROPS::Register(*open, true, true);
  }
  if (mySpriteRenderer) mySpriteRenderer->SetEnabled(false);
  DisableDeliveryContainer();
}

void Prop_PizzaBox_Closed::DisableDeliveryContainer() {
  // Set before the routine starts, so the box counts as opened during the whole wait and not just
  // after it.
  isOpened = true;
  StartRoutine(PutAway());
}

dh::Routine Prop_PizzaBox_Closed::PutAway() {
  // Only the picture is off during this wait; the object itself stays active, and is moved out of
  // reach before it is deactivated.
  co_await dh::WaitSeconds{surprisebox::kPackagingGoesAfter};
  transform().SetPosition(kPutAway);
  gameObject().SetActive(false);
}
