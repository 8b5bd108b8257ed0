#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A tray waiting on its spot: taking it puts a new one from its template on the spot, which does
/// the same when it is taken in turn.
class Prop_Tray : public dh::Component {
  DH_COMPONENT(Prop_Tray)
 public:
  bool oneUse = true;                  ///< still waiting on its spot
  dh::Ref<dh::GameObject> clonedTray;  ///< the template that refills the spot
  dh::Vec3 spawnLocation;              ///< the spot
  dh::Ref<dh::GameObject> newTray;     ///< the last copy made

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Its pick-up: the first one puts a new tray on the spot and shows the tray taken.
  void OnSelect();
};
