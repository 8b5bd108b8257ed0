#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Doll_Controller;

/// Remembers where its doll was last left, so the doll can be put back after a scene load.
class Doll_Persistence : public dh::Component {
  DH_COMPONENT(Doll_Persistence)
 public:
  int dollIsOnLevel = 0;  ///< the doll's level as seen at the last scene load
  dh::Vec3 lastPosition;  ///< where the doll was last settled, seated or put to bed
  std::string lastSortingLayer;
  dh::Ref<Doll_Controller> MyDoll;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
};
