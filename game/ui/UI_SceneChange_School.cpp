/*
 * Carries a press of the school's button through to a scene load. The start takes the curtain from
 * `UI_SceneChange`, and a press goes on only if the gate is not busy. The gate's number for the
 * change is handed to the routine, which gives it back just before it asks for the load.
 */
#include "game/ui/UI_SceneChange_School.h"

#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioSource.h"
#include "game/core/SceneChangeGate.h"
#include "game/input/Camera_Controller.h"
#include "game/ui/UI_SceneChange.h"

namespace {

// The two floors of the school lead to its other building; that building, or anywhere else, leads
// to the ground floor.
int OtherBuilding(int activeScene) {
  return activeScene == 1 || activeScene == 2 ? 3 : 1;
}

}  // namespace

void UI_SceneChange_School::Reflect(dh::Reflector& r) {
  r.field("myAudioSource", myAudioSource);
  r.field("LoadingCurtain", LoadingCurtain);
  r.computed("LoadingCurtain", "at its start: the play state's loading curtain");
  r.method("ChangeScene", &UI_SceneChange_School::ChangeScene);
}

void UI_SceneChange_School::Start() {
  LoadingCurtain = UI_SceneChange::LiftCurtain(world());
}

void UI_SceneChange_School::ChangeScene() {
  // A press while the gate is busy ends here, before it can sound or open another number.
  if (SceneChangeGate::Busy(world())) return;
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  const uint64_t change = SceneChangeGate::Open();
  SceneChangeGate::Follow(change, StartRoutine(CurtainThenLoad(change)));
}

dh::Routine UI_SceneChange_School::CurtainThenLoad(uint64_t change) {
  if (dh::GameObject* curtain = LoadingCurtain.Get()) curtain->SetActive(true);
  if (Camera_Controller* camera = Camera_Controller::instance->Get())
    if (camera->drawerIsOpen) camera->CloseCDInOneFrame();
  world().System<dh::Audio>().SetPaused(true);
  co_await dh::WaitSeconds{kWaitBeforeLoad};
  // The target is worked out after the wait, from the scene active then: 2 gives 3, and 3 gives 1.
  SceneChangeGate::Loading(change);
  UI_SceneChange::LoadBuildIndex(world(), OtherBuilding(world().Scenes().ActiveSceneIndex()));
}
