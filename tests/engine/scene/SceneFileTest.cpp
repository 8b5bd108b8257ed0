/*
 * Loads valid scene files and checks the objects that come out: values of each field kind,
 * transforms, ids, and notes under "comment". The usual path is to write b/scene.json, open the
 * build, install it in a world and load scene 0, where an empty list of problems means success.
 * One test stops after preparing the scene, to show that this step leaves the world untouched and
 * runs no component code.
 */
#include "engine/scene/SceneFile.h"

#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/ObjectIds.h"

namespace {

using namespace scenetest;

class SceneFileTest : public ContentFixture {};

TEST_F(SceneFileTest, ReadsObjectsTransformsAndEveryKindOfField) {
  Write("b/scene.json", R"({"objects": [
    {"id": "house", "name": "House", "tag": "Building", "layer": 10,
     "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
     "components": [{"type": "Lamp", "fields": {
        "on": true, "brightness": 7, "radius": 2.5, "energy": 0.125, "label": "hall",
        "size": [3, 4], "offset": [1, 2, -3], "tint": "#00ff0080", "mood": "Sleepy",
        "picture": "bed", "sortingLayerName": "Floor02", "levels": [1, 2, 3], "pair": [5, 6],
        "step": {"seconds": 1.5, "name": "open"}, "steps": [{"name": "a"}, {"seconds": 2}]}},
       {"type": "Bulb", "enabled": false}],
     "children": [{"name": "door", "active": false, "transform": {"position": [0, 1, -1], "scale": [1, 3]}}]}
  ]})");
  auto build = OpenBuild();
  dh::World world;
  build->Install(world);
  ASSERT_EQ(world.Scenes().LoadNow(0), std::vector<std::string>{});

  dh::GameObject* house = world.Find("House");
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->tag, "Building");
  EXPECT_EQ(house->layer, 10);
  // The file gives two numbers, so depth stays 0.
  EXPECT_EQ(house->transform.LocalPosition(), (dh::Vec3{1, 2, 0}));
  EXPECT_EQ(house->transform.LocalRotation(), 90);
  // A single number scales x and y only, and depth keeps its 1.
  EXPECT_EQ(house->transform.LocalScale(), (dh::Vec3{2, 2, 1}));
  Lamp* lamp = house->GetComponent<Lamp>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(lamp->on);
  EXPECT_EQ(lamp->brightness, 7);
  EXPECT_EQ(lamp->radius, 2.5f);
  EXPECT_EQ(lamp->energy, 0.125);
  EXPECT_EQ(lamp->label, "hall");
  EXPECT_EQ(lamp->size, (dh::Vec2{3, 4}));
  EXPECT_EQ(lamp->offset, (dh::Vec3{1, 2, -3}));
  // The last two digits are alpha: hex 80 is 128, so it is 128/255 and not exactly one half.
  EXPECT_EQ(lamp->tint, (dh::Color{0, 1, 0, 128 / 255.0f}));
  EXPECT_EQ(lamp->mood, Mood::Sleepy);
  // The file holds just the name "bed"; loading replaces it with the entry from the build's
  // picture table.
  ASSERT_NE(lamp->picture, nullptr);
  EXPECT_EQ(lamp->picture->name, "bed");
  EXPECT_EQ(lamp->picture->color, (dh::Color{1, 0, 0, 1}));
  EXPECT_EQ(lamp->sortingLayerName, "Floor02");
  EXPECT_EQ(lamp->levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lamp->pair, (std::array<float, 2>{5, 6}));
  EXPECT_EQ(lamp->step.seconds, 1.5f);
  EXPECT_EQ(lamp->step.name, "open");
  ASSERT_EQ(lamp->steps.size(), 2u);
  EXPECT_EQ(lamp->steps[0].name, "a");
  // Fields left out of one record do not shift the others: the first entry gives only a name, the
  // second only seconds.
  EXPECT_EQ(lamp->steps[1].seconds, 2.0f);
  Bulb* bulb = house->GetComponent<Bulb>();
  ASSERT_NE(bulb, nullptr);
  EXPECT_FALSE(bulb->enabled());
  EXPECT_EQ(bulb->watts, 40);  // left out: keeps its default

  ASSERT_EQ(house->Children().size(), 1u);
  dh::GameObject* door = house->Children()[0];
  EXPECT_EQ(door->name, "door");
  EXPECT_EQ(door->tag, "Untagged");
  EXPECT_FALSE(door->ActiveSelf());
  EXPECT_EQ(door->transform.LocalScale(), (dh::Vec3{1, 3, 1}));
  dh::Vec3 pos = door->transform.Position();  // (0, 1) turned 90 degrees, scaled by 2, from (1, 2)
  // The local (0, 1) scaled by 2 is (0, 2), turned by 90 degrees it is (-2, 0), and moved by (1,
  // 2) it is (-1, 2). The turn goes through float sines, hence the tolerance.
  EXPECT_NEAR(pos.x, -1, 1e-5);
  EXPECT_NEAR(pos.y, 2, 1e-5);
  EXPECT_NEAR(pos.z, -1, 1e-5);  // a single scale number leaves depth alone
  // The house goes by its written id, the door by its name because it has no id.
  EXPECT_EQ(world.System<dh::ObjectIds>().PathOf(*door), "house/door");
}

// Counts lifecycle calls, to see that the scene manager, not the loader, runs them.
class Watcher : public dh::Component {
  DH_COMPONENT(Watcher)
  static inline int awakes = 0;
  // Static, because the loader makes the components itself and the test holds no pointer to them.
  static inline int enables = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
};

TEST_F(SceneFileTest, PrepareTouchesNothingAndBuildLeavesTheLifecycleToTheManager) {
  // The type has to be registered before the scene is read, or "Watcher" would be an unknown
  // component type.
  registry.Register<Watcher>();
  Write("b/scene.json", R"({"objects": [{"name": "a", "components": [{"type": "Watcher"}]},
                                        {"name": "b", "active": false, "components": [{"type": "Watcher"}]}]})");
  auto build = OpenBuild();
  dh::World world;
  // The counters outlive a test, so they are set to zero before anything is counted.
  Watcher::awakes = Watcher::enables = 0;
  auto scene = build->Scene(0);
  // Prepare reads the scene and returns its problems. The build has not been installed yet, so
  // nothing ties this scene to the world.
  EXPECT_TRUE(scene->Prepare().empty());
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_EQ(Watcher::awakes, 0);
  build->Install(world);
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  EXPECT_EQ(world.Objects().size(), 2u);
  EXPECT_EQ(Watcher::awakes, 2);   // inactive objects are awoken too
  EXPECT_EQ(Watcher::enables, 1);  // but only active ones enabled
}

TEST_F(SceneFileTest, IdsDefaultToNamesAndRepeatedNamesGetNumbers) {
  Write("b/scene.json", R"({"objects": [
    {"name": "shelf", "children": [{"name": "plate"}, {"name": "plate"}, {"id": "plate#2", "name": "cup"},
                                   {"name": "a/b:c"}]},
    {"id": "top", "name": "shelf"}]})");
  auto build = OpenBuild();
  dh::World world;
  build->Install(world);
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  auto& ids = world.System<dh::ObjectIds>();
  dh::GameObject* shelf = world.Objects()[0].get();
  // The first plate takes "plate". The second cannot have plate#2, since the file gives that id to
  // the cup, and goes on to plate#3. The characters '/' and ':' have a meaning in references, so
  // in an id made from a name they become '_'.
  EXPECT_EQ(ids.ChildIds(shelf), (std::vector<std::string>{"plate", "plate#3", "plate#2", "a_b_c"}));
  // A null parent stands for the top of the scene. Both objects there are named shelf, and the
  // written id "top" keeps them apart.
  EXPECT_EQ(ids.ChildIds(nullptr), (std::vector<std::string>{"shelf", "top"}));
  EXPECT_EQ(ids.Find("shelf/plate#2")->name, "cup");
  EXPECT_EQ(ids.Find("top")->name, "shelf");
  EXPECT_EQ(ids.Find("shelf/nothing"), nullptr);
  // A clone made at run time is known by its name among its siblings.
  world.Instantiate(*shelf->Children()[0], shelf);
  // Written and given numbers both count as taken: plate, plate#2 and plate#3 are in use, so the
  // clone gets plate#4.
  EXPECT_EQ(ids.ChildIds(shelf).back(), "plate#4");
}

TEST_F(SceneFileTest, CommentKeysAreNotesAtEveryLevel) {
  Write("b/part.json", R"({"comment": "shared", "objects": [{"id": "rug", "comment": "under the bed"}]})");
  // Elsewhere an unknown key is refused, so each "comment" here would stop the load if its level
  // did not allow it, the nested "step" record included.
  Write("b/scene.json", R"({"comment": "a scene", "include": ["b/part.json"], "objects": [
    {"id": "lamp", "comment": "by the door", "transform": {"position": [1, 2], "comment": "at the wall"},
     "components": [{"type": "Lamp", "comment": "the only light",
                     "fields": {"brightness": 3, "comment": "dim", "step": {"seconds": 2, "comment": "slow"}}}]}]})");
  auto build = OpenBuild();
  dh::World world;
  build->Install(world);
  ASSERT_EQ(world.Scenes().LoadNow(0), std::vector<std::string>{});
  auto& ids = world.System<dh::ObjectIds>();
  // Objects of an included file come before the scene's own.
  EXPECT_EQ(ids.ChildIds(nullptr), (std::vector<std::string>{"rug", "lamp"}));
  Lamp* lamp = ids.Find("lamp")->GetComponent<Lamp>();
  EXPECT_EQ(lamp->brightness, 3);
  EXPECT_EQ(lamp->step.seconds, 2.0f);
  EXPECT_EQ(ids.Find("lamp")->transform.LocalPosition(), (dh::Vec3{1, 2, 0}));
}

}  // namespace
