/*
 * Builds the things that game tests put into a world: camera, touch router, surfaces, fixtures,
 * props and the run-wide records. A builder that wakes its object does so last, after the
 * components are added and their fields filled. The camera and the router are left asleep, and a
 * fixture is too on request, so that WakeAll can wake such roots in one go. MemoryBuildTest::Play
 * takes another path: it registers the component types, opens a build from text in memory and
 * loads its first scene.
 */
#include "tests/game/GameTestKit.h"

#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/input/Input_Controller.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Foot.h"
#include "game/state/PERSISTENCE.h"

namespace gametest {

// The world needs a main camera before the first finger call, since the result of Camera::Main is
// used at once. The depth of the converted point is dropped.
dh::Vec2 Fingers::ScreenPoint(dh::Vec2 worldPoint) const {
  const dh::Vec3 p = dh::Camera::Main(world_)->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
  return {p.x, p.y};
}

dh::GameObject* AddMainCamera(dh::World& world) {
  dh::GameObject* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  // With the camera this far back, props and dolls at their default z of -11 stand 89 units in
  // front of it.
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

// The box is centred on the object unless the caller sets an offset afterwards, as AddSurface
// does.
dh::BoxCollider2D* AddTriggerBox(dh::GameObject& object, dh::Vec2 size) {
  auto* box = object.AddComponent<dh::BoxCollider2D>();
  box->size = size;
  box->isTrigger = true;
  return box;
}

void WakeAll(dh::World& world) {
  std::vector<dh::GameObject*> roots;
  // The roots are gathered before any of them wakes, so this walk over the world's objects is over
  // by the time component code runs. Live objects are skipped, and children wake with their root.
  for (const auto& object : world.Objects())
    if (!object->IsLive() && !object->Parent()) roots.push_back(object.get());
  world.Awaken(roots);
  world.Frame();
}

PERSISTENCE* AddPlayState(dh::World& world, const PlayStateOptions& options) {
  dh::GameObject* object = world.CreateObject("PlayState");
  auto* state = object->AddComponent<PERSISTENCE>();
  if (options.outfits) {
    // An outfit is an index shared by all these lists and by the three flag lists below, so every
    // list needs its entry i. Outfit 1, for example, has "standing 1" and "cape 1", hides the fur,
    // wears a cape and is no cast.
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      state->OutfitListForStandingOutfit.push_back(Picture("standing " + n));
      state->OutfitListForSittingOutfit.push_back(Picture("sitting " + n));
      state->OutfitListForStraightArm.push_back(Picture("straight sleeve " + n));
      state->OutfitListForBentArm.push_back(Picture("bent sleeve " + n));
      state->OutfitListForCapes.push_back(Picture("cape " + n));
    }
    state->showingFurBehindCostumes = {true, false, false};
    state->wearingCapeWithCostume = {false, true, false};
    state->wearingCastCostume = {false, false, true};
  }
  world.Awaken(object);
  return state;
}

dh::GameObject* AddPropList(dh::World& world) {
  dh::GameObject* list = world.CreateObject("Props");
  list->AddComponent<PERSIST_PROPS>();
  world.Awaken(list);
  return list;
}

dh::GameObject* AddSurface(dh::World& world, const SurfaceOptions& options) {
  dh::GameObject* floor = world.CreateObject("Floor" + std::to_string(options.level));
  floor->tag = options.tag;
  floor->layer = options.layer;
  floor->transform.SetPosition(options.line);
  dh::BoxCollider2D* box = AddTriggerBox(*floor, {options.width, options.above + options.below});
  // Shifts the box so that it reaches `above` over the line and `below` under it while the object
  // stays on the line. With 0.1 above and 2 below, the box is 2.1 high and centred at -0.95, so it
  // spans -2 to 0.1.
  box->offset = {0, (options.above - options.below) / 2};
  auto* floorLevel = floor->AddComponent<ENV_FloorCollider>();
  floorLevel->floorColliderLevel = options.level;
  floorLevel->collidesWith = options.carries;
  world.Awaken(floor);
  return floor;
}

dh::GameObject* AddFixture(dh::World& world, const FixtureOptions& options) {
  dh::GameObject* fixture = world.CreateObject(options.name, options.parent);
  fixture->tag = options.tag;
  fixture->layer = options.layer;
  fixture->transform.SetPosition(options.position);
  auto* box = fixture->AddComponent<dh::BoxCollider2D>();
  box->size = options.size;
  box->isTrigger = options.trigger;
  // A fixture left asleep lets the test add its own components first, so that they wake together
  // with the object.
  if (options.awake) world.Awaken(fixture);
  return fixture;
}

Prop_Controller* AddProp(dh::World& world, const PropOptions& options) {
  dh::GameObject* o = world.CreateObject(options.name, options.parent);
  o->tag = options.tag;
  o->layer = Layer::kProp;
  o->transform.SetPosition(options.position);
  o->AddComponent<dh::BoxCollider2D>()->isTrigger = true;
  o->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
  o->AddComponent<dh::SortingGroup>();
  // A picture, so that the frame's draw list shows the prop.
  o->AddComponent<dh::SpriteRenderer>()->sprite = std::make_shared<dh::Sprite>();
  o->AddComponent<dh::AudioSource>()->clip = std::make_shared<dh::AudioClip>();
  dh::GameObject* foot = world.CreateObject("Foot", o);
  foot->transform.SetLocalPosition({0, -0.5f, 0});
  AddTriggerBox(*foot, {0.8f, 0.1f});
  foot->AddComponent<Prop_Foot>();
  auto* prop = o->AddComponent<Prop_Controller>();
  // Has to match the foot's local y of -0.5. On a floor line at y = -3 the pivot then rests at
  // -2.5 and the middle of the foot box lies on the line.
  prop->floorOffset = 0.5f;
  world.Awaken(o);
  return prop;
}

void MemoryBuildTest::Play(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& files, double frame) {
  dh::RegisterEngineComponents(registry_);
  RegisterGameComponents(registry_);
  // The scene text comes from the memory files added next, so the test does not depend on a folder
  // on the disk.
  dh::ContentFolder content("/nonexistent-content");
  for (const auto& [file, text] : files) content.AddMemoryFile(file, text);
  dh::Problems problems;
  build_ = dh::SceneBuild::Open(content, name, registry_, problems);
  // A failed ASSERT returns from Play only; the calling test goes on unless it checks for the
  // failure itself. The message is built only on failure, when the list has a first entry to show.
  ASSERT_TRUE(problems.Empty()) << problems.List()[0].Text();
  build_->Install(world);
  const std::vector<std::string> loadProblems = world.Scenes().LoadNow(0);
  ASSERT_TRUE(loadProblems.empty()) << loadProblems[0];
  world.Frame(frame);
}

}  // namespace gametest
