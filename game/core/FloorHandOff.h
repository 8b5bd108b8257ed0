#pragma once
// What a foot hands the doll or prop it belongs to when it reaches a floor: that it stands in one,
// the floor's level and what it carries, and where the floor is. Dolls and props keep these four
// under the same names, so both feet hand them over here and neither can forget one.
#include "engine/core/Math.h"

template <class Carried>
void HandFloorTo(Carried& carried, int level, int collidesWith, dh::Vec3 floorPosition) {
  carried.collidingWithFloor = true;
  carried.FloorLayer = level;
  carried.FloorCollisionEnum = collidesWith;
  carried.floorVector = floorPosition;
}
