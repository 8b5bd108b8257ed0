#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
}
class Doll_Controller;

/// The run-wide list of every doll; outlives scene loads together with the dolls. After every scene
/// load it asks each doll's carry-over record, in list order, to put the doll where it belongs.
class PERSIST_DOLLS : public dh::Component {
  DH_COMPONENT(PERSIST_DOLLS)
 public:
  inline static dh::PerRun<dh::Ref<PERSIST_DOLLS>> instance;

  std::vector<dh::Ref<dh::GameObject>> allDolls;  ///< a doll's dollID is its index here
  int lastScene = 0;                              ///< build index of the previous scene
  int thisScene = 0;                              ///< build index of the current scene

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Gives every doll the camera's collider, which a doll switches off while flying into the drawer.
  void UpdateCameraCollider(dh::BoxCollider2D* x);
  /// The doll whose dollID is `dollID` (its index in the list); a number the list does not hold is
  /// logged and gives none.
  Doll_Controller* DollNumber(int dollID);

 private:
  void OnSceneLoaded(int buildIndex);

  dh::SubscriptionId sceneLoadedSubscription_ = 0;
  bool subscribed_ = false;
};
