/*
 * Answers the page's questions about the world as JSON text. Both queries turn world points into
 * page points through PagePoint, which uses the view of the last draw list, so answers match the
 * latest drawn picture even if the camera has changed since.
 */
#include "app/web/WebQuery.h"

#include "app/runner/Expectation.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Json.h"
#include "engine/scene/ObjectIds.h"

namespace dh::app {

namespace {

// The game's screen points have their origin at the bottom left, the page's at the top left.
Json PagePoint(World& world, Vec2 point) {
  const Vec2 screen = world.System<RenderSystem>().LastDrawList().view.WorldToScreen(point);
  // Flips the vertical axis: on a screen 600 high, a point 450 above the bottom is 150 below the
  // page's top.
  return Vec2ToJson({screen.x, static_cast<float>(world.System<Screen>().height) - screen.y});
}

}  // namespace

std::string QueryObject(World& world, const std::string& idPath) {
  const GameObject* object = world.System<ObjectIds>().Find(idPath);
  if (!object) return Json{{"found", false}}.dump();
  // Tells an object without a sorting layer, reported as null, from one whose layer has a name.
  bool hasLayer = false;
  const std::string layer = SortingLayerOf(*object, hasLayer);
  const Vec3 position = object->transform.Position();
  return Json{{"found", true},
              {"active", object->ActiveSelf()},
              {"position", Vec3ToJson(position)},
              {"sortingLayer", hasLayer ? Json(layer) : Json(nullptr)},
              {"page", PagePoint(world, position.xy())}}
      .dump();
}

std::string QueryWorldPoint(World& world, Vec2 point) {
  return Json{{"page", PagePoint(world, point)}}.dump();
}

}  // namespace dh::app
