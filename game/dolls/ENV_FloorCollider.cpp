/*
 * Announces the floor to FloorCatch while it is enabled, so that the fall limit follows the floors
 * present, and lets callers read a surface's level and carrying rule.
 */
#include "game/dolls/ENV_FloorCollider.h"

#include "game/dolls/FloorCatch.h"

void ENV_FloorCollider::Reflect(dh::Reflector& r) {
  r.field("collidesWith", collidesWith);
  r.field("floorColliderLevel", floorColliderLevel);
}

void ENV_FloorCollider::ReadLevel(const dh::GameObject& surface, int& level, int& collidesWith) {
  const ENV_FloorCollider* floor = surface.GetComponent<ENV_FloorCollider>();
  if (!floor) return;
  level = floor->floorColliderLevel;
  // Passed as a plain int holding the enum's value.
  collidesWith = static_cast<int>(floor->collidesWith);
}

void ENV_FloorCollider::OnEnable() {
  FloorCatch::FloorEnabled(*this);
}

void ENV_FloorCollider::OnDisable() {
  FloorCatch::FloorDisabled(*this);
}
