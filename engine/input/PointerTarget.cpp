/*
 * Maps a screen point into the world through the main camera and asks physics which collider is
 * there.
 */
#include "engine/input/PointerTarget.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace dh {

GameObject* ObjectUnderScreenPoint(World& world, Vec2 screenPoint) {
  const Camera* camera = Camera::Main(world);
  if (!camera) return nullptr;
  const Vec3 point = camera->ScreenToWorldPoint(Vec3(screenPoint));
  // Only x and y reach the pick; depth is dropped.
  Collider2D* hit = world.System<PhysicsWorld>().Pick(point.xy());
  return hit ? &hit->gameObject() : nullptr;
}

}  // namespace dh
