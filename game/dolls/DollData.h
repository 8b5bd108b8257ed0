#pragma once
#include <string>

#include "engine/core/Deferred.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

/// Snapshot of where a doll rests and how it is drawn, kept current by the doll's floor checks.
struct DollData {
  DollData() = default;
  /// The doll's own record: its order may still owe the doll's draw-order steps (FrontOrder.h).
  explicit DollData(dh::Component* doll) : myOrderInLayer(doll) {}

  int level = 0;
  dh::Vec3 position;
  std::string sortingLayerName;
  dh::Deferred<int> myOrderInLayer;
  int costumeIndex = 0;
  bool isInCharacterDrawer = false;

  void Reflect(dh::Reflector& r) {
    r.field("level", level);
    r.field("position", position);
    r.field("sortingLayerName", sortingLayerName);
    r.field("myOrderInLayer", myOrderInLayer);
    r.field("costumeIndex", costumeIndex);
    r.field("isInCharacterDrawer", isInCharacterDrawer);
  }
};
