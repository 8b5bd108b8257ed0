#include "game/props/Prop_DeliveryBox.h"

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/KeptTemplates.h"
#include "game/core/SurpriseBox.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/state/PERSISTENCE.h"

void Prop_DeliveryBox::Reflect(dh::Reflector& r) {
  r.field("propsParent", propsParent);
  r.field("LargeCollider", LargeCollider);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("frontDoorAnimator", frontDoorAnimator);
  r.field("myPE", myPE);
  r.field("mySE", mySE);
  r.field("isCollected", isCollected);
  r.field("newGift", newGift);
  r.field("giftCounter", giftCounter);
  r.field("PresentList", PresentList);
  r.field("nextPresent", nextPresent);
  r.field("DeliveryBoxPosition", DeliveryBoxPosition);
  r.method("OnSelect", &Prop_DeliveryBox::OnSelect);
  r.method("DisableDeliveryContainer", &Prop_DeliveryBox::DisableDeliveryContainer);
}

// The parcel may be carried on to another room or still lie about when its scene loads again; its
// scene's templates go with that scene, so it draws from copies kept for the run.
void Prop_DeliveryBox::Awake() {
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
  KeptTemplates::KeepIn(PresentList);
}

// A box cloned from a template has no door of its own to tell: the play state keeps the door of
// the scene it was delivered to.
void Prop_DeliveryBox::OnSelect() {
  if (isCollected) return OpenBox();
  dh::Animator* door = frontDoorAnimator.Get();
  if (!door)
    if (PERSISTENCE* state = PERSISTENCE::instance->Get()) door = state->frontDoorAnimator.Get();
  surprisebox::Collect(door, LargeCollider.Get(), mySpriteRenderer.Get());
  isCollected = true;
}

void Prop_DeliveryBox::OpenBox() {
  isCollected = false;
  surprisebox::Open(myPE.Get(), mySE.Get(), nullptr);
  SelectNextGift();
  const dh::GameObject* present = nextPresent >= 0 && nextPresent < static_cast<int>(PresentList.size())
                                      ? PresentList[static_cast<size_t>(nextPresent)].Get()
                                      : nullptr;
  if (present) {
    const dh::Vec3 box = transform().Position();
    dh::GameObject* gift = world().Instantiate(*present, {box.x, box.y, surprisebox::kContentsDepth}, 0);
    gift->SetActive(true);
    newGift = gift;
    PERSIST_PROPS::Register(*gift, true, true);
  }
  if (mySpriteRenderer) mySpriteRenderer->SetEnabled(false);
  DisableDeliveryContainer();
}

void Prop_DeliveryBox::SelectNextGift() {
  nextPresent = LastFiveGifts->Draw(static_cast<int>(PresentList.size()), world().GetRandom());
}

void Prop_DeliveryBox::DisableDeliveryContainer() {
  StartRoutine(surprisebox::DisableAfterOpening(gameObject()));
}
