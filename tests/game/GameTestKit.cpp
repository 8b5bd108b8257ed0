#include "tests/game/GameTestKit.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/input/Input_Controller.h"

namespace gametest {

dh::Vec2 Fingers::ScreenPoint(dh::Vec2 worldPoint) const {
  const dh::Vec3 p = dh::Camera::Main(world_)->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
  return {p.x, p.y};
}

dh::GameObject* AddMainCamera(dh::World& world) {
  dh::GameObject* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform.SetPosition({0, 0, -100});
  camera->AddComponent<dh::Camera>();
  return camera;
}

Input_Controller* AddRouter(dh::World& world, float xMin, float xMax, float yMax) {
  auto* router = world.CreateObject("Input")->AddComponent<Input_Controller>();
  router->xScreenMin = xMin;
  router->xScreenMax = xMax;
  router->yScreenMax = yMax;
  return router;
}

dh::BoxCollider2D* AddTriggerBox(dh::GameObject& object, dh::Vec2 size) {
  auto* box = object.AddComponent<dh::BoxCollider2D>();
  box->size = size;
  box->isTrigger = true;
  return box;
}

dh::GameObject* AddTrigger(dh::World& world, const std::string& name, const std::string& tag, int layer,
                           dh::Vec3 position, dh::Vec2 size) {
  dh::GameObject* area = world.CreateObject(name);
  area->tag = tag;
  area->layer = layer;
  area->transform.SetPosition(position);
  AddTriggerBox(*area, size);
  world.Awaken(area);
  return area;
}

dh::GameObject* AddFloor(dh::World& world, int level, ENV_FloorCollider::FloorCollidesWith collidesWith,
                         dh::Vec3 position, dh::Vec2 size, int layer, const std::string& tag) {
  dh::GameObject* floor = world.CreateObject("Floor" + std::to_string(level));
  floor->tag = tag;
  floor->layer = layer;
  floor->transform.SetPosition(position);
  AddTriggerBox(*floor, size);
  auto* floorLevel = floor->AddComponent<ENV_FloorCollider>();
  floorLevel->floorColliderLevel = level;
  floorLevel->collidesWith = collidesWith;
  world.Awaken(floor);
  return floor;
}

dh::GameObject* AddDeepFloor(dh::World& world, int level, ENV_FloorCollider::FloorCollidesWith collidesWith,
                             dh::Vec3 line, float width, float depth, int layer, const std::string& tag) {
  dh::GameObject* floor = world.CreateObject("Floor" + std::to_string(level));
  floor->tag = tag;
  floor->layer = layer;
  floor->transform.SetPosition(line);
  constexpr float kAboveLine = 0.1f;
  AddTriggerBox(*floor, {width, depth + kAboveLine})->offset = {0, (kAboveLine - depth) / 2};
  auto* floorLevel = floor->AddComponent<ENV_FloorCollider>();
  floorLevel->floorColliderLevel = level;
  floorLevel->collidesWith = collidesWith;
  world.Awaken(floor);
  return floor;
}

void MemoryBuildTest::Play(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& files, double frame) {
  dh::RegisterEngineComponents(registry_);
  RegisterGameComponents(registry_);
  dh::ContentFolder content("/nonexistent-content");
  for (const auto& [file, text] : files) content.AddMemoryFile(file, text);
  dh::Problems problems;
  build_ = dh::SceneBuild::Open(content, name, registry_, problems);
  ASSERT_TRUE(problems.Empty()) << problems.List()[0].Text();
  build_->Install(world);
  const std::vector<std::string> loadProblems = world.Scenes().LoadNow(0);
  ASSERT_TRUE(loadProblems.empty()) << loadProblems[0];
  world.Frame(frame);
}

}  // namespace gametest
