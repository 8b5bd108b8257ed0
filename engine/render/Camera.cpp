/*
 * Converts between world units and screen pixels for an orthographic view and picks the camera a
 * world is seen through. Both point conversions share one scale, worked out on every call from the
 * view height and the world's Screen, so a resize takes effect at once. Enabling and disabling
 * drive membership in RenderSystem, whose camera list Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/core/SystemMembership.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace dh {

void Camera::Reflect(Reflector& r) {
  r.field("orthographicSize", orthographicSize);
  r.field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
  JoinSystem<RenderSystem>(*this);
}

void Camera::OnDisable() {
  LeaveSystem<RenderSystem>(*this);
}

Camera* Camera::Main(World& world) {
  const auto* system = world.FindSystem<RenderSystem>();
  if (!system || system->Cameras().empty()) return nullptr;
  for (Camera* camera : system->Cameras())
    if (camera->gameObject().tag == "MainCamera") return camera;
  return system->Cameras().front();
}

float Camera::Aspect() const {
  return world().System<Screen>().Aspect();
}

float Camera::HalfWidth() const {
  return orthographicSize * Aspect();
}

// World units per screen pixel; the same on both axes, so circles stay round on any screen.
static float UnitsPerPixel(const Camera& camera) {
  const Screen& screen = camera.world().System<Screen>();
  // Size 5 on a screen 800 high gives 10 / 800 = 0.0125 units per pixel.
  return screen.height > 0 ? 2 * camera.orthographicSize / screen.height : 0;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Screen& s = world().System<Screen>();
  const float upp = UnitsPerPixel(*this);
  const Vec3 eye = transform().Position();
  // Pixel x 1040 on a 1280-wide screen is 400 right of centre, so 5 units right of the eye at
  // 0.0125.
  return {eye.x + (screen.x - s.width * 0.5f) * upp, eye.y + (screen.y - s.height * 0.5f) * upp,
          eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Screen& s = world().System<Screen>();
  const float upp = UnitsPerPixel(*this);
  const Vec3 eye = transform().Position();
  // A zero scale cannot be divided by, so the point falls on the screen centre and keeps only its
  // depth.
  if (upp <= 0) return {s.width * 0.5f, s.height * 0.5f, point.z - eye.z};
  return {(point.x - eye.x) / upp + s.width * 0.5f, (point.y - eye.y) / upp + s.height * 0.5f,
          point.z - eye.z};
}

}  // namespace dh
