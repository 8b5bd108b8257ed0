/*
 * Carries a scene change from the press to the load, and takes the curtain away again afterwards.
 * ChangeScene opens the gate and starts a routine that shows the curtain, pauses the audio, waits
 * and loads; the elevator variants hand the request to ENV_Elevator instead. LoadBuildIndex is the
 * step that other scene buttons share. LiftCurtain undoes the curtain and the pause, both when a
 * component of this type starts and when a load fails.
 */
#include "game/ui/UI_SceneChange.h"

#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioSource.h"
#include "game/core/SceneChangeGate.h"
#include "game/fixtures/ENV_Elevator.h"
#include "game/input/Camera_Controller.h"
#include "game/input/Input_Controller.h"
#include "game/state/PERSISTENCE.h"

void UI_SceneChange::Reflect(dh::Reflector& r) {
  r.field("isCar", isCar);
  r.field("carColour", carColour);
  r.field("SceneIndex", SceneIndex);
  r.field("myAudioSource", myAudioSource);
  r.field("LoadingCurtain", LoadingCurtain);
  r.field("Elevator", Elevator);
  r.field("ElevatorTargetFloor", ElevatorTargetFloor);
  r.field("ButtonDirection", ButtonDirection);
  r.computed("LoadingCurtain", "at its start: the play state's loading curtain");
  r.method("ChangeScene", &UI_SceneChange::ChangeScene);
  r.method("ChangeSceneWithElevator", &UI_SceneChange::ChangeSceneWithElevator);
  r.method("ChangeSceneWithElevator_FloorNumbers", &UI_SceneChange::ChangeSceneWithElevator_FloorNumbers);
}

void UI_SceneChange::Start() {
  // Replaces whatever scene data gave for the field, with null when there is no play state or it
  // has no curtain.
  LoadingCurtain = LiftCurtain(world());
}

void UI_SceneChange::ChangeScene() {
  if (SceneChangeGate::Busy(world())) return;
  if (isCar)
    if (Camera_Controller* camera = Camera_Controller::instance->Get()) camera->CarColour = carColour;
  world().GetAnalytics().Send("SceneChange", {{"SceneIndex", static_cast<int64_t>(SceneIndex)}});
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  // The gate is opened before the routine starts because the routine needs the change number;
  // Follow then ties the two together.
  const uint64_t change = SceneChangeGate::Open();
  SceneChangeGate::Follow(change, StartRoutine(CurtainThenLoad(change)));
}

dh::Routine UI_SceneChange::CurtainThenLoad(uint64_t change) {
  if (dh::GameObject* curtain = LoadingCurtain.Get()) curtain->SetActive(true);
  world().System<dh::Audio>().SetPaused(true);
  co_await dh::WaitSeconds{kWaitBeforeLoad};
  SceneChangeGate::Loading(change);
  LoadBuildIndex(world(), SceneIndex);
}

void UI_SceneChange::ChangeSceneWithElevator() {
  if (ENV_Elevator* lift = Elevator.Get()) lift->CloseDoors(static_cast<int>(ButtonDirection));
}

void UI_SceneChange::ChangeSceneWithElevator_FloorNumbers() {
  if (ENV_Elevator* lift = Elevator.Get()) lift->CloseDoors_FloorNumbers(ElevatorTargetFloor, *this);
}

void UI_SceneChange::LoadBuildIndex(dh::World& world, int buildIndex) {
  // The drawer is closed and held input let go before the load is asked for. Without a camera
  // controller both steps are skipped and the load still goes ahead.
  if (Camera_Controller* camera = Camera_Controller::instance->Get()) {
    if (camera->drawerIsOpen) camera->CloseCDInOneFrame();
    if (Input_Controller* router = camera->UIManager.Get()) router->LetGoOfEverything();
  }
  PlayOnIfTheLoadIsRefused(world);
  world.Scenes().LoadScene(buildIndex);
}

// Once per run: the curtain and the paused sound belong to the play state, which outlives scenes.
void UI_SceneChange::PlayOnIfTheLoadIsRefused(dh::World& world) {
  // Without this flag each load would add another subscription, and a refused one would lift the
  // curtain once for every load asked for so far.
  static dh::PerRun<bool> watching(false);
  if (*watching) return;
  watching = true;
  // The callback captures the world and no component, so it does not depend on the button that
  // asked for the first load.
  world.Scenes().loadFailed.Subscribe([&world](int, const std::vector<std::string>&) { LiftCurtain(world); });
}

// Sound resumes even when there is no play state or curtain; the result is then null.
dh::GameObject* UI_SceneChange::LiftCurtain(dh::World& world) {
  world.System<dh::Audio>().SetPaused(false);
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  dh::GameObject* curtain = state ? state->LoadingCurtain.Get() : nullptr;
  if (curtain) curtain->SetActive(false);
  return curtain;
}
