/*
 * Pours a bottle into a glass one unit at a time and shows what is left. OverGlass takes the unit,
 * starts the tilt and colours the drink; StopPouring turns the bottle back. Both turns run as the
 * RotateBottle routine over several frames, while the count and picture change at once. The
 * picture follows unitsInBottle only when UpdateBottleAppearance runs.
 */
#include "game/props/Prop_Bottle.h"

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/props/Prop_Drink.h"

namespace {

constexpr float kPourTime = 0.5f;
constexpr float kPouringTilt = 45;
constexpr float kLyingDown = -90;

}  // namespace

void Prop_Bottle::Reflect(dh::Reflector& r) {
  r.field("isHairDye", isHairDye);
  r.field("unitsInBottle", unitsInBottle);
  r.field("liquidColor", liquidColor);
  r.field("glassReference", glassReference);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("mySortingGroup", mySortingGroup);
  r.field("myAnimator", myAnimator);
  r.field("myAudioSource", myAudioSource);
  r.field("HalfBottleImage", HalfBottleImage);
  r.field("FullBottleImage", FullBottleImage);
  r.field("rotationValues", rotationValues);
  r.method("StopPouring", &Prop_Bottle::StopPouring);
  r.method("UpdateBottleAppearance", &Prop_Bottle::UpdateBottleAppearance);
  r.method("LayBottleOnSide", &Prop_Bottle::LayBottleOnSide);
  r.method("RemoveUnitFromBottle", &Prop_Bottle::RemoveUnitFromBottle);
}

void Prop_Bottle::Start() {
  UpdateBottleAppearance();
}

// The sorting layer stands for being carried, so a bottle without a sorting group never pours.
bool Prop_Bottle::Carried() const {
  const dh::SortingGroup* group = mySortingGroup.Get();
  return group && group->sortingLayerName == SortingLayer::kSelected;
}

void Prop_Bottle::OverGlass(bool isGlassFull, dh::Collider2D* otherCollider) {
  if (!Carried() || !otherCollider) return;
  // Recorded even when nothing is poured, because the glass is full or the bottle empty.
  glassReference = &otherCollider->gameObject();
  if (unitsInBottle <= 0 || isGlassFull) return;
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  StartRoutine(RotateBottle(kPourTime, kPouringTilt));
  unitsInBottle -= 1;
  UpdateBottleAppearance();
  if (Prop_Drink* drink = otherCollider->gameObject().GetComponentInChildren<Prop_Drink>())
    drink->UpdateDrinkPropAppearance(true, liquidColor);
}

void Prop_Bottle::StopPouring() {
  // An empty bottle ends lying at -90, any other upright at 0.
  StartRoutine(RotateBottle(kPourTime, unitsInBottle <= 0 ? kLyingDown : 0));
}

// Two turns may run at once (poured, then the glass left quickly): each sets the rotation every
// frame, and the one started last ends last.
dh::Routine Prop_Bottle::RotateBottle(float overTime, float targetRotation) {
  const double start = world().Time().Now();
  // Interpolates from the rotation at the start: from 0 to 45 over 0.5, a quarter of the time
  // gives 11.25.
  const float from = transform().LocalRotation();
  for (double elapsed = 0; elapsed < overTime; elapsed = world().Time().Now() - start) {
    const float f = static_cast<float>(elapsed / overTime);
    transform().SetLocalRotation(from + (targetRotation - from) * f);
    co_await dh::WaitFrame{};
  }
  // The loop ends before setting the full turn, so the exact target is set here.
  transform().SetLocalRotation(targetRotation);
}

void Prop_Bottle::UpdateBottleAppearance() {
  dh::SpriteRenderer* contents = mySpriteRenderer.Get();
  auto show = [contents](const std::shared_ptr<const dh::Sprite>& picture) {
    if (!contents) return;
    contents->sprite = picture;
    // Without a picture the renderer is switched off.
    contents->SetEnabled(picture != nullptr);
  };
  if (unitsInBottle == 2) return show(FullBottleImage);
  if (unitsInBottle == 1) return show(HalfBottleImage);
  // Any count other than 1 or 2 shows no contents, but only exactly 0 goes on to send the report,
  // on each call.
  show(nullptr);
  if (unitsInBottle != 0) return;
  const dh::GameObject* parent = gameObject().Parent();
  world().GetAnalytics().Send("DrinkFinished", {{"drink type", parent ? parent->name : gameObject().name},
                                                {"time drunk", world().Time().Now()}});
}

void Prop_Bottle::LayBottleOnSide() {
  // Relative to the current rotation, unlike StopPouring's fixed target: an empty bottle at 45
  // goes to -45.
  if (unitsInBottle <= 0) transform().SetLocalRotation(transform().LocalRotation() + kLyingDown);
}

void Prop_Bottle::RemoveUnitFromBottle() {
  // Changes the count alone; the picture stays until UpdateBottleAppearance is called.
  unitsInBottle -= 1;
}
