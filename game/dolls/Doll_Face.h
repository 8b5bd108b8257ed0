#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dolls/Doll_Controller.h"

/// A doll's face: wears glasses and a beard, which lie down with it when it sleeps.
class Doll_Face : public dh::Component {
  DH_COMPONENT(Doll_Face)
 public:
  Doll_Controller::species dollSpecies = Doll_Controller::species::cat;
  bool dollIsSleeping = false;
  int directionDollIsSleeping = 0;  ///< bed direction while asleep: 0 left, 1 right
  std::string dollSortingGroup;     ///< the doll's sorting layer at the last floor check
  bool isWearingGlasses = false;
  bool isWearingBeard = false;
  dh::Ref<dh::GameObject> glassesOnHead;
  dh::Ref<dh::GameObject> beardOnHead;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Asleep facing `bedOrientation` (0 left, 1 right), or awake; worn glasses and beard follow.
  void SleepyTime(bool isAsleep, int bedOrientation);
};
