#include "game/input/CameraCollider.h"

#include "engine/core/World.h"

void CameraCollider::Reflect(dh::Reflector& r) {}

void CameraCollider::OnEnable() {
  sceneLoadedSubscription_ = world().Scenes().sceneLoaded.Subscribe([this](int index) { OnSceneLoaded(index); });
}

void CameraCollider::OnDisable() { world().Scenes().sceneLoaded.Unsubscribe(sceneLoadedSubscription_); }

void CameraCollider::OnSceneLoaded(int buildIndex) {}
