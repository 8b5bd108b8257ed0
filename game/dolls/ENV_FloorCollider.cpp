#include "game/dolls/ENV_FloorCollider.h"

void ENV_FloorCollider::Reflect(dh::Reflector& r) {
  r.field("collidesWith", collidesWith);
  r.field("floorColliderLevel", floorColliderLevel);
}
