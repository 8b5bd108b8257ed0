#include "engine/input/PointerTarget.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace dh {

GameObject* ObjectUnderScreenPoint(World& world, Vec2 screenPoint) {
  const Camera* camera = Camera::Main(world);
  if (!camera) return nullptr;
  const Vec3 point = camera->ScreenToWorldPoint(Vec3(screenPoint));
  (void)point;
  return nullptr;  // TODO: the physics pick, once the physics module is on main
}

}  // namespace dh
