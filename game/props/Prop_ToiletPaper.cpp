/*
 * Lets a hanging sheet of toilet paper bring out its holder's next sheet when it is picked up, and
 * keeps its link to the holder across scene loads. While enabled it listens for loaded scenes, and
 * each load looks up the holder that PERSISTENCE stores for the sheet's place. OnSelect dispenses
 * through that link and then clears inHolder, so picking the same sheet up again dispenses
 * nothing.
 */
#include "game/props/Prop_ToiletPaper.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/PropHooks.h"
#include "game/state/PERSISTENCE.h"

namespace {

dh::Component* PaperHolderOf(const PERSISTENCE& state, toiletRollHolder place) {
  switch (place) {
    case toiletRollHolder::upstairsLeft:
      return state.toiletRollHolderUpstairsLeft.Get();
    case toiletRollHolder::upstairsRight:
      return state.toiletRollHolderUpstairsRight.Get();
    case toiletRollHolder::downstairsLeft:
      return state.toiletRollHolderDownstairsLeft.Get();
    case toiletRollHolder::downstairsRight:
      return state.toiletRollHolderDownstairsRight.Get();
  }
  return nullptr;
}

}  // namespace

void Prop_ToiletPaper::Reflect(dh::Reflector& r) {
  r.field("inHolder", inHolder);
  r.field("myToiletRollHolder", myToiletRollHolder);
  r.field("positionOfHolder", positionOfHolder);
  r.method("OnSelect", &Prop_ToiletPaper::OnSelect);
}

void Prop_ToiletPaper::OnEnable() {
  // The flag pairs each Subscribe with one Unsubscribe, so a repeated enable cannot leave a second
  // handler behind.
  if (subscribed_) return;
  sceneLoaded_ = world().Scenes().sceneLoaded.Subscribe(*this, [this](int) { FindHolderAgain(); });
  subscribed_ = true;
}

void Prop_ToiletPaper::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoaded_);
  subscribed_ = false;
}

void Prop_ToiletPaper::OnSelect() {
  if (!inHolder) return;
  PaperHolder* holder = AsPaperHolder(myToiletRollHolder.Get());
  if (!holder || holder->HolderIsEmpty()) return;
  holder->DispenseSheetOfToiletPaper();
  if (auto* picture = GetComponentInChildren<dh::SpriteRenderer>(true)) picture->SetEnabled(true);
  inHolder = false;
}

void Prop_ToiletPaper::FindHolderAgain() {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  // When no holder is stored for the place, the link the sheet already has is kept.
  if (dh::Component* holder = PaperHolderOf(*state, positionOfHolder)) myToiletRollHolder = holder;
}
