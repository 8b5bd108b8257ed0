#include "game/ui/UI_BonusLevelButton.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/SceneChangeGate.h"
#include "game/input/Camera_Controller.h"
#include "game/state/PERSISTENCE.h"
#include "game/ui/UI_SceneChange.h"

namespace {

dh::GameObject* Curtain() {
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  return state ? state->LoadingCurtain.Get() : nullptr;
}

bool IsMainScene(int buildIndex) {
  return buildIndex >= 1 && buildIndex <= 3;
}

}  // namespace

void UI_BonusLevelButton::Reflect(dh::Reflector& r) {
  r.field("myButton", myButton);
  r.field("myImage", myImage);
  r.field("bonusLevelSprite", bonusLevelSprite);
  r.field("backButtonSprite", backButtonSprite);
  r.method("TriggerSceneChange", &UI_BonusLevelButton::TriggerSceneChange);
}

void UI_BonusLevelButton::OnEnable() {
  if (subscribed_) return;
  sceneLoadedSubscription_ =
      world().Scenes().sceneLoaded.Subscribe(*this, [this](int index) { OnSceneLoaded(index); });
  subscribed_ = true;
}

void UI_BonusLevelButton::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
  subscribed_ = false;
}

void UI_BonusLevelButton::TriggerSceneChange() {
  if (SceneChangeGate::Busy(world())) return;
  if (Camera_Controller* camera = Camera_Controller::instance->Get())
    if (camera->drawerIsOpen) camera->CloseCDInOneFrame();
  const uint64_t change = SceneChangeGate::Open();
  SceneChangeGate::Follow(change, StartRoutine(ChangeThenLiftCurtain()));
  SceneChangeGate::Loading(change);  // the routine asked for its load, if any, in its first step
}

dh::Routine UI_BonusLevelButton::ChangeThenLiftCurtain() {
  SetInteractable(false);
  if (dh::GameObject* curtain = Curtain()) curtain->SetActive(true);
  const int active = world().Scenes().ActiveSceneIndex();
  if (IsMainScene(active)) {
    ShowStay(true);
    UI_SceneChange::LoadBuildIndex(world(), kBonusLevel);
  } else if (active == kBonusLevel) {
    ShowStay(false);
    UI_SceneChange::LoadBuildIndex(world(), kGroundFloor);
  }
  co_await dh::WaitSeconds{kCurtainTime};
  SetInteractable(true);
  if (dh::GameObject* curtain = Curtain()) curtain->SetActive(false);
}

// The drawer button and the picture follow the scene actually shown, so that leaving the bonus
// level by the map (or reaching it from the map) never leaves the drawer button hidden in a main
// scene or the back picture on the way in.
void UI_BonusLevelButton::OnSceneLoaded(int buildIndex) {
  const int before = sceneShown_;
  sceneShown_ = buildIndex;
  if (buildIndex == kBonusLevel)
    ShowStay(true);
  else if (before == kBonusLevel)
    ShowStay(false);
}

void UI_BonusLevelButton::ShowStay(bool onBonusLevel) {
  if (PERSISTENCE* state = PERSISTENCE::instance->Get())
    if (dh::GameObject* drawerButton = state->CDButton.Get()) drawerButton->SetActive(!onBonusLevel);
  if (dh::Image* image = myImage.Get()) image->sprite = onBonusLevel ? backButtonSprite : bonusLevelSprite;
}

void UI_BonusLevelButton::SetInteractable(bool on) {
  if (dh::Button* button = myButton.Get()) button->interactable = on;
}
