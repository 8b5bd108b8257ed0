#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

/// Snapshot of where a doll rests and how it is drawn, kept current by the doll's floor checks.
struct DollData {
  int level = 0;
  dh::Vec3 position;
  std::string sortingLayerName;
  int myOrderInLayer = 0;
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
