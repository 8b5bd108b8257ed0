#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A sheet of kitchen paper hanging from its holder; pulling it off brings the holder's next sheet.
class Prop_KitchenPaper_Sheet : public dh::Component {
  DH_COMPONENT(Prop_KitchenPaper_Sheet)
 public:
  bool inHolder = true;
  dh::Ref<dh::Component> myKitchenRollHolder;  ///< the holder it hangs from (an ENV_KitchenRollHolder)
  dh::Vec3 spawnLocation;                      ///< nothing reads it

  void Reflect(dh::Reflector& r) override;
  /// Its pick-up: the sheet leaves the holder for good, and brings the next one if the holder has
  /// more.
  void OnSelect();
};
