/*
 * Goes back to the hotel through a routine that runs under the scene-change gate. A press is
 * dropped while the gate is busy; otherwise the gate gives out a number, which the routine carries
 * to report its load under the same change. The curtain goes up before the wait and the load is
 * asked for last.
 */
#include "game/ui/UI_BoatButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/core/SceneChangeGate.h"
#include "game/state/PERSISTENCE.h"
#include "game/ui/UI_SceneChange.h"

void UI_BoatButton::Reflect(dh::Reflector& r) {
  r.field("myButton", myButton);
  r.method("ReturnToHotel", &UI_BoatButton::ReturnToHotel);
}

void UI_BoatButton::ReturnToHotel() {
  if (SceneChangeGate::Busy(world())) return;
  const uint64_t change = SceneChangeGate::Open();
  SceneChangeGate::Follow(change, StartRoutine(CurtainThenLoad(change)));
}

dh::Routine UI_BoatButton::CurtainThenLoad(uint64_t change) {
  if (dh::Button* button = myButton.Get()) button->interactable = false;
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (state)
    if (dh::GameObject* curtain = state->LoadingCurtain.Get()) curtain->SetActive(true);
  co_await dh::WaitSeconds{kWaitBeforeLoad};
  // Looked up afresh, since the pointer was taken before the one-second wait.
  state = PERSISTENCE::instance->Get();
  if (state)
    if (dh::GameObject* drawerButton = state->CDButton.Get()) drawerButton->SetActive(true);
  SceneChangeGate::Loading(change);
  UI_SceneChange::LoadBuildIndex(world(), kHotelGroundFloor);
}
