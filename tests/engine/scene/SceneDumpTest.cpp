/*
 * Fixes the text that a world is dumped to, and checks that the text can be loaded again as a
 * scene. One test builds two objects by hand and compares the whole dump. The other loads a scene,
 * changes it as a running game would, dumps it, loads that text into a second world and expects
 * the same dump from there.
 */
#include "engine/scene/SceneDump.h"

#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/ObjectIds.h"

namespace {

using namespace scenetest;

class SceneDumpTest : public ContentFixture {};

TEST_F(SceneDumpTest, WritesEveryObjectAndFieldInSceneFileForm) {
  dh::World world;
  dh::GameObject* shelf = world.CreateObject("shelf");
  shelf->tag = "Furniture";
  // 0.1f has no exact binary form; the dump is expected to give the short 0.1 and not a longer run
  // of digits.
  shelf->transform.SetLocalPosition({1, 0.1f, 0});
  dh::GameObject* cup = world.CreateObject("cup", shelf);
  cup->transform.SetLocalPosition({0, 1, -2});
  cup->SetActive(false);
  cup->AddComponent<Bulb>()->SetEnabled(false);
  world.Awaken(shelf);
  // An inactive object and a disabled component are still written. The "world" block is derived:
  // the cup's local (0, 1, -2) added to the shelf's (1, 0.1, 0) gives (1, 1.1, -2).
  EXPECT_EQ(dh::DumpWorldText(world), R"({
  "objects": [
    {
      "id": "shelf",
      "name": "shelf",
      "tag": "Furniture",
      "layer": 0,
      "active": true,
      "transform": {
        "position": [1.0, 0.1, 0.0],
        "rotation": 0.0,
        "scale": [1.0, 1.0, 1.0]
      },
      "world": {
        "position": [1.0, 0.1, 0.0],
        "rotation": 0.0,
        "scale": [1.0, 1.0, 1.0]
      },
      "components": [],
      "children": [
        {
          "id": "cup",
          "name": "cup",
          "tag": "Untagged",
          "layer": 0,
          "active": false,
          "transform": {
            "position": [0.0, 1.0, -2.0],
            "rotation": 0.0,
            "scale": [1.0, 1.0, 1.0]
          },
          "world": {
            "position": [1.0, 1.1, -2.0],
            "rotation": 0.0,
            "scale": [1.0, 1.0, 1.0]
          },
          "components": [
            {
              "type": "Bulb",
              "enabled": false,
              "fields": {
                "watts": 40
              }
            }
          ],
          "children": []
        }
      ]
    }
  ]
}
)");
}

TEST_F(SceneDumpTest, DumpLoadDumpGivesTheSameText) {
  // The switch refers to its own child by "./icing" and to an object of the scene by
  // "house:Bulb[2]", so cloning the template must renew the first reference for each copy.
  Write("b/cake.json", R"({"id": "cake", "components": [{"type": "Lamp"}, {"type": "Switch",
    "fields": {"target": "./icing", "any": "house:Bulb[2]"}}], "children": [{"id": "icing"}]})");
  // The house has two Bulbs because "Bulb[2]" counts from one and needs a second.
  Write("b/scene.json", R"({"objects": [
    {"id": "house", "name": "The house", "tag": "Building", "layer": 3,
     "transform": {"position": [1.5, -2, -10], "rotation": 12.5, "scale": [2, 0.5]},
     "components": [{"type": "Lamp", "fields": {
        "on": true, "brightness": -4, "radius": 0.1, "energy": 1e-9, "label": "h\u00e9llo \"q\"",
        "size": [3, 4], "offset": [1, 2, -3], "tint": "#00ff0080", "mood": "Happy", "picture": "bed",
        "sortingLayerName": "Floor02", "levels": [1, 2], "pair": [5, 6], "step": {"seconds": 1.5},
        "steps": [{"name": "a"}]}},
       {"type": "Bulb"}, {"type": "Bulb", "enabled": false, "fields": {"watts": 7}}],
     "children": [{"id": "door", "active": false}, {"id": "station", "components": [{"type": "Switch",
        "fields": {"target": "../door", "lamp": "..", "bulb": "..:Bulb[2]",
                   "templates": [{"template": "b/cake.json"}, null]}}]}]}]})");
  auto build = OpenBuild();
  std::string first;
  {
    dh::World world;
    build->Install(world);
    ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
    world.Frame();
    // Run-time changes: clones with repeated names, values no file wrote, a destroyed object.
    auto& ids = world.System<dh::ObjectIds>();
    dh::GameObject* house = ids.Find("house");
    // The scene lists no "Templates" object; templates named by fields are found under that id.
    dh::GameObject* cake = ids.Find("Templates/cake");
    world.Instantiate(*cake, house);
    // The second clone has the same name as the first, so its id becomes cake#2.
    world.Instantiate(*cake, house);
    // 0.3 of 255 is 76.5, which no two-digit hex value holds, and a third has no exact decimal
    // form. Both must still give the same text after loading.
    house->GetComponent<Lamp>()->tint = {0.3f, 0.2f, 0.1f, 0.5f};
    house->GetComponent<Lamp>()->radius = 1.0f / 3.0f;
    world.Destroy(ids.Find("house/door"));
    world.Frame();
    first = dh::DumpWorldText(world);
  }
  EXPECT_NE(first.find("\"house/cake#2/icing\""), std::string::npos);  // the second clone's own reference
  // The quotes are part of the search, so only a whole "door" counts and not a longer path that
  // ends in it.
  EXPECT_EQ(first.find("\"door\""), std::string::npos);
  dh::World world;
  // The text is read with the same build, which supplies the picture and sorting layer names that
  // the dump mentions.
  world.Scenes().SetBuild({build->SceneFromText("dump.json", first)});
  std::vector<std::string> problems = world.Scenes().LoadNow(0);
  ASSERT_TRUE(problems.empty()) << problems[0];
  EXPECT_EQ(dh::DumpWorldText(world), first);
}

}  // namespace
