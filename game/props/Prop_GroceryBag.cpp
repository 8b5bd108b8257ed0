/*
 * Turns a bag into up to four props over two touches, with isCollected choosing between them.
 * OnSelect first collects the bag and registers it with the prop list; the next touch goes to
 * OpenBag, which fills contentsOfBag if DrawsContents says so, lets out one grocery per place,
 * hides the picture and starts the delayed disabling. Awake has to run before a bag is opened,
 * since it swaps the templates for kept copies and sets the offsets used to place the groceries.
 */
#include "game/props/Prop_GroceryBag.h"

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

// Index i picks the i+1st field, so the loops can treat separately named fields as arrays; this
// order must match kMade and kOffsetX.
constexpr dh::Vec3 Prop_GroceryBag::*kOffsets[Prop_GroceryBag::kContents] = {
    &Prop_GroceryBag::Offset1, &Prop_GroceryBag::Offset2, &Prop_GroceryBag::Offset3,
    &Prop_GroceryBag::Offset4};
constexpr dh::Ref<dh::GameObject> Prop_GroceryBag::*kMade[Prop_GroceryBag::kContents] = {
    &Prop_GroceryBag::newGift01, &Prop_GroceryBag::newGift02, &Prop_GroceryBag::newGift03,
    &Prop_GroceryBag::newGift04};
// The groceries lie side by side, left to right.
constexpr float kOffsetX[Prop_GroceryBag::kContents] = {-0.5f, -0.2f, 0.2f, 0.5f};

}  // namespace

void Prop_GroceryBag::Reflect(dh::Reflector& r) {
  ReflectBag(r);
}

// Kept apart from Reflect so that a derived bag can list these same fields and then add its own.
void Prop_GroceryBag::ReflectBag(dh::Reflector& r) {
  r.field("propsParent", propsParent);
  r.field("LargeCollider", LargeCollider);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myPE", myPE);
  r.field("mySE", mySE);
  r.field("isCollected", isCollected);
  r.field("contentsOfBag", contentsOfBag);
  r.field("GroceryList", GroceryList);
  r.field("nextPresent", nextPresent);
  r.field("giftCounter", giftCounter);
  r.field("DeliveryBoxPosition", DeliveryBoxPosition);
  r.field("Offset1", Offset1);
  r.field("Offset2", Offset2);
  r.field("Offset3", Offset3);
  r.field("Offset4", Offset4);
  r.field("newGift01", newGift01);
  r.field("newGift02", newGift02);
  r.field("newGift03", newGift03);
  r.field("newGift04", newGift04);
  r.method("OnSelect", &Prop_GroceryBag::OnSelect);
  r.method("SelectContentsOfBag", &Prop_GroceryBag::SelectContentsOfBag);
  r.method("DisableDeliveryContainer", &Prop_GroceryBag::DisableDeliveryContainer);
}

// A taken bag is on the run-wide prop list and may be opened after its scene, and that scene's
// templates, are gone: what it draws from, or what its author packed, is cloned from kept copies.
void Prop_GroceryBag::Awake() {
  if (!mySpriteRenderer) mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
  KeptTemplates::KeepIn(GroceryList);
  KeptTemplates::KeepIn(contentsOfBag);
  // Overwrites whatever offsets were loaded: index 0 gives Offset1 = (-0.5, 0, 0), index 3 gives
  // Offset4 = (0.5, 0, 0).
  for (int i = 0; i < kContents; ++i) this->*kOffsets[i] = {kOffsetX[i], 0, 0};
}

void Prop_GroceryBag::Start() {
  if (PERSISTENCE* state = PERSISTENCE::instance->Get())
    if (state->PropsParent) propsParent = state->PropsParent;
}

void Prop_GroceryBag::OnSelect() {
  if (isCollected) return OpenBag();
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  surprisebox::Collect(state ? state->frontDoorAnimator.Get() : nullptr, LargeCollider.Get(),
                       mySpriteRenderer.Get());
  isCollected = true;
  PERSIST_PROPS::Register(gameObject());
}

void Prop_GroceryBag::OpenBag() {
  isCollected = false;
  surprisebox::Open(myPE.Get(), mySE.Get(), nullptr);
  // Drawing has to come before the loop, because LetOut reads contentsOfBag. Without a draw, the
  // packed contents are used as they are.
  if (DrawsContents()) SelectContentsOfBag();
  for (int i = 0; i < kContents; ++i) LetOut(i);
  if (mySpriteRenderer) mySpriteRenderer->SetEnabled(false);
  DisableDeliveryContainer();
}

void Prop_GroceryBag::LetOut(int i) {
  // A packed list may be shorter than four: with two entries, places 2 and 3 let nothing out. An
  // empty entry is skipped too, leaving a gap in the row.
  if (i >= static_cast<int>(contentsOfBag.size())) return;
  const dh::GameObject* grocery = contentsOfBag[static_cast<size_t>(i)].Get();
  if (!grocery) return;
  const dh::Vec3 bag = transform().Position();
  // The bag's own depth is dropped for the shared contents depth; a bag at x = 3 puts its first
  // grocery at x = 2.5.
  const dh::Vec3 at = dh::Vec3{bag.x, bag.y, surprisebox::kContentsDepth} + this->*kOffsets[i];
  dh::GameObject* made = world().Instantiate(*grocery, at, 0);
  made->SetActive(true);
  this->*kMade[i] = made;
  PERSIST_PROPS::Register(*made, true, true);
}

void Prop_GroceryBag::SelectContentsOfBag() {
  contentsOfBag.resize(kContents);
  for (auto& entry : contentsOfBag) {
    const int drawn = Memory().Draw(static_cast<int>(GroceryList.size()), world().GetRandom());
    // A negative draw means no grocery was picked; the place is emptied, so an earlier entry
    // cannot be let out again.
    entry = drawn >= 0 ? GroceryList[static_cast<size_t>(drawn)] : dh::Ref<dh::GameObject>();
  }
  nextPresent = Memory().Remembered()[0];
}

void Prop_GroceryBag::DisableDeliveryContainer() {
  StartRoutine(surprisebox::DisableAfterOpening(gameObject()));
}
