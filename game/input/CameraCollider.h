#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
}

/// Hands the camera's box collider to every doll after each scene load.
class CameraCollider : public dh::Component {
  DH_COMPONENT(CameraCollider)

  dh::Ref<dh::BoxCollider2D> myBoxCollider;

  void Reflect(dh::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(int buildIndex);

  dh::SubscriptionId sceneLoadedSubscription_ = 0;
};
