#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Doll_Controller;

/// Remembers where its doll was last left, so the doll can be put back after a scene load: at its
/// spot when its own scene is shown, in the car that has just arrived, or parked in its drawer slot
/// when the place where it was left is not part of the scene now shown.
class Doll_Persistence : public dh::Component {
  DH_COMPONENT(Doll_Persistence)
 public:
  int dollIsOnLevel = 0;  ///< the doll's level as seen at the last scene load
  dh::Vec3 lastPosition;  ///< where the doll was last settled, seated or put to bed
  std::string lastSortingLayer;
  dh::Ref<Doll_Controller> MyDoll;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Restores the doll after a scene load (called by the doll list, for each doll in turn).
  void NINJAkitty();

 private:
  void FromTheDrawer(Doll_Controller& doll, int build, bool levelIsBuild, bool levelIsAnother);
  void OnItsFloor(Doll_Controller& doll, int build, bool levelIsBuild, bool levelIsAnother);
  void RideInTheCar(Doll_Controller& doll, int build);
  void Restore(Doll_Controller& doll);
  void Place(Doll_Controller& doll);
  void TuckInIfABedNamesIt(Doll_Controller& doll, bool onBed);
  void SitInArrivedCar(Doll_Controller& doll, int build);
  void SetLevel(Doll_Controller& doll, int build);
};
