/*
 * Holds the run-wide doll list and, when a scene has loaded, has the dolls place themselves. It
 * subscribes while enabled, notes the scene change, then calls the dolls' Doll_Persistence one
 * after another. Other code uses it to find a doll by number or to hand the dolls the camera's
 * collider.
 */
#include "game/dolls/PERSIST_DOLLS.h"

#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Persistence.h"

void PERSIST_DOLLS::Reflect(dh::Reflector& r) {
  r.field("allDolls", allDolls);
  r.field("lastScene", lastScene);
  r.field("thisScene", thisScene);
}

void PERSIST_DOLLS::Awake() {
  dh::KeepFirstInstance(this, instance);
}

void PERSIST_DOLLS::OnEnable() {
  if (subscribed_) return;
  sceneLoadedSubscription_ =
      world().Scenes().sceneLoaded.Subscribe(*this, [this](int index) { OnSceneLoaded(index); });
  subscribed_ = true;
}

void PERSIST_DOLLS::OnDisable() {
  if (!subscribed_) return;
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
  subscribed_ = false;
}

void PERSIST_DOLLS::UpdateCameraCollider(dh::BoxCollider2D* x) {
  for (const dh::Ref<dh::GameObject>& doll : allDolls)
    if (doll)
      if (Doll_Controller* controller = doll->GetComponent<Doll_Controller>()) controller->CameraCollider = x;
}

// Each doll decides, in list order, where it belongs in the scene now shown. A doll without its
// carry-over record has nothing to go by and is left as it is.
void PERSIST_DOLLS::OnSceneLoaded(int buildIndex) {
  // Both indices are updated before the dolls are called, so a doll reading them sees the new
  // pair.
  lastScene = thisScene;
  thisScene = buildIndex;
  // The loop runs over a copy, so a change to `allDolls` during a doll's call cannot invalidate
  // it.
  const std::vector<dh::Ref<dh::GameObject>> dolls = allDolls;
  for (const dh::Ref<dh::GameObject>& doll : dolls)
    if (doll)
      if (Doll_Persistence* persistence = doll->GetComponent<Doll_Persistence>()) persistence->NINJAkitty();
}

Doll_Controller* PERSIST_DOLLS::DollNumber(int dollID) {
  // With six entries, 0 to 5 pass the range test; an emptied entry is refused too.
  if (dollID < 0 || dollID >= static_cast<int>(allDolls.size()) || !allDolls[dollID]) {
    world().GetLog().Write("PERSIST_DOLLS: no doll number " + std::to_string(dollID) + " in allDolls");
    return nullptr;
  }
  return allDolls[dollID]->GetComponent<Doll_Controller>();
}
