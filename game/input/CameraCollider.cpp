#include "game/input/CameraCollider.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/dolls/PERSIST_DOLLS.h"

void CameraCollider::Reflect(dh::Reflector& r) {
  r.field("myBoxCollider", myBoxCollider);
}

void CameraCollider::OnEnable() {
  sceneLoadedSubscription_ =
      world().Scenes().sceneLoaded.Subscribe([this](int index) { OnSceneLoaded(index); });
}

void CameraCollider::OnDisable() {
  world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_);
}

// The dolls switch the camera's collider off while they fly into the drawer; each scene's dolls are
// told which collider that is. Without a doll list there is no one to tell.
void CameraCollider::OnSceneLoaded(int buildIndex) {
  if (PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance->Get()) dolls->UpdateCameraCollider(myBoxCollider.Get());
}
