#include "game/core/FloorLevels.h"

#include <cmath>
#include <cstdio>

namespace {

// Staircase layers come in three depths; levels 51 and 54 are the front one.
FloorLevels::DollFloor StaircaseFloor(FloorLevels::DollLevelKind kind, int step) {
  return {kind, "Staircase0" + std::to_string(step + 1), -8.0f - static_cast<float>(step)};
}

}  // namespace

std::optional<FloorLevels::DollFloor> FloorLevels::ForDoll(int level) {
  if (level == kHiddenDollLevel) return DollFloor{DollLevelKind::Hidden, "HiddenDoll", -8.0f};
  if (level >= kLowestFloor && level <= kHighestFloor) {
    auto kind = level < kFirstTrolleyFloor ? DollLevelKind::LowerFloor : DollLevelKind::UpperFloor;
    return DollFloor{kind, FloorLayerName(level), -static_cast<float>(level) - 10.0f};
  }
  if (level >= kFirstStaircase && level < kFirstStaircaseCrossing)
    return StaircaseFloor(DollLevelKind::Staircase, level - kFirstStaircase);
  if (level >= kFirstStaircaseCrossing && level <= kLastStaircaseCrossing)
    return StaircaseFloor(DollLevelKind::StaircaseCrossing, level - kFirstStaircaseCrossing);
  return std::nullopt;
}

std::optional<std::string> FloorLevels::PropSortingLayer(int level) {
  switch (level) {
    case -3:
      return "HiddenShelves03";
    case -2:
      return "HiddenShelves02";
    case -1:
      return "Shelves00";
    case 0:
      return "Shelves";
    default:
      break;
  }
  if (level >= kLowestFloor && level <= kHighestFloor) return FloorLayerName(level);
  return std::nullopt;
}

std::string FloorLevels::FloorLayerName(int level) {
  char name[16];
  std::snprintf(name, sizeof name, "Floor%02d", level);
  return name;
}

float FloorLevels::FrontOrderDepth(float z, int order) {
  return std::floor(z) - static_cast<float>(order) * kOrderDepthStep;
}

float FloorLevels::SettledDepth(float z, float depthBase) {
  return (z - std::ceil(z)) + depthBase;
}

float FloorLevels::StepBackDepth(float z, int floorLevel) {
  // Depths move in steps of 0.01, so half a step of tolerance keeps float rounding from pushing an
  // object that sits exactly on the band's edge over into the band of the floor above.
  const float bandEdge = -static_cast<float>(floorLevel) - 10.0f;
  if (z < bandEdge - kOrderDepthStep / 2) return z + kOrderDepthStep;
  return z;
}
