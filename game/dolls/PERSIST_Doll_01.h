#pragma once
// One doll's own carry-over between the two floors of the mall (build indices 1 and 2), including
// the walk-over on the staircases. PERSIST_Doll_02 .. PERSIST_Doll_06 behave the same; there is one
// class per doll so that each has its own run-wide instance.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

class Doll_Controller;

class PERSIST_Doll_01 : public dh::Component {
  DH_COMPONENT(PERSIST_Doll_01)
 public:
  inline static dh::PerRun<dh::Ref<PERSIST_Doll_01>> instance;

  int dollIsOnLevel = 0;  ///< the doll's level as seen at the last scene load
  dh::Vec3 lastPosition;  ///< where it stood when created, then where it was last parked from
  dh::Vec3 hiddenPosition;
  dh::Ref<Doll_Controller> MyDoll;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Keeps the first copy of this very class; false when this copy went.
  virtual bool KeepInstance();

 private:
  void OnSceneLoaded(int buildIndex);
  void FromTheDrawer(Doll_Controller& doll, int build);
  void WalkOverTheStairs(Doll_Controller& doll, int build);
  void OnItsFloor(Doll_Controller& doll, int build);
  void Restore(Doll_Controller& doll);
  void Place(Doll_Controller& doll);
  void Park(Doll_Controller& doll);

  dh::SubscriptionId sceneLoadedSubscription_ = 0;
  bool subscribed_ = false;
};
