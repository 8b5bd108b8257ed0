#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Collider2D;
}

/// A candy waiting in its dispenser unit: taking it leaves a fresh copy waiting in its place, which
/// does the same when it is taken in turn.
class Prop_Candy : public dh::Component {
  DH_COMPONENT(Prop_Candy)
 public:
  bool oneUse = true;                      ///< still waiting in the unit
  dh::Ref<dh::Collider2D> inUnitCollider;  ///< the candy's collider while it lies in the unit
  dh::Vec3 spawnLocation;                  ///< nothing reads it
  dh::Ref<dh::GameObject> newCandy;        ///< the last copy made

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Its pick-up: the first one leaves a copy waiting in the unit and shows the candy taken.
  void OnSelect();
};
