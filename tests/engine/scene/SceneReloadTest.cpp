// A scene loaded again keeps what its files said while they are unchanged: the same objects,
// fields, references and template copies as the first load, and any file it read (the scene, an
// include, a template) that changed in between is read again, including one that became broken.
#include <gtest/gtest.h>

#include "SceneTestKit.h"
#include "engine/scene/ObjectIds.h"

namespace {

using namespace scenetest;

class SceneReloadTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    Write("b/other.json", R"({"objects": [{"id": "street"}]})");
    Write("b/runwide.json", RunWide(3));
    Write("b/cake.json", R"({"id": "cake", "components": [{"type": "Lamp", "fields": {"label": "cake"}}]})");
    Write("b/scene.json", R"({"include": ["b/runwide.json"], "objects": [
      {"id": "house", "components": [{"type": "Switch", "fields": {"target": {"template": "b/cake.json"},
                                                                   "lamp": "camera"}}]},
      {"template": "b/cake.json", "id": "tart"}]})");
    build = OpenBuild(R"(["b/scene.json", "b/other.json"])");
    build->Install(world);
  }

  // The run-wide file with its lamp's brightness: one text, so that only the number changes it.
  static std::string RunWide(int brightness) {
    return R"({"objects": [{"id": "camera", "components": [{"type": "Lamp", "fields": {"brightness": )" +
           std::to_string(brightness) + "}}]}]}";
  }

  // Loads the house scene by way of the other one, as a child walking out and back in would.
  std::vector<std::string> LoadHouseAgain() {
    EXPECT_TRUE(world.Scenes().LoadNow(1).empty());
    return world.Scenes().LoadNow(0);
  }
  dh::GameObject* At(std::string_view path) { return world.System<dh::ObjectIds>().Find(path); }
  // What the house scene is made of, as far as these files can change it.
  std::string Describe() {
    std::string text;
    for (const std::string& id : world.System<dh::ObjectIds>().ChildIds(nullptr)) text += id + " ";
    const Switch* s = At("house") ? At("house")->GetComponent<Switch>() : nullptr;
    if (s && s->target) text += "target:" + s->target->name + " ";
    if (s && s->lamp) text += "lamp:" + std::to_string(s->lamp->brightness) + " ";
    if (At("tart")) text += "tart:" + At("tart")->GetComponent<Lamp>()->label;
    return text;
  }

  std::shared_ptr<dh::SceneBuild> build;
  dh::World world;
};

TEST_F(SceneReloadTest, AnUnchangedSceneLoadsAgainAsItDidTheFirstTime) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  const std::string first = Describe();
  EXPECT_EQ(first, "camera house tart Templates target:cake lamp:3 tart:cake");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(LoadHouseAgain().empty());
    EXPECT_EQ(Describe(), first) << "load " << i + 2;
  }
}

TEST_F(SceneReloadTest, EveryFileTheSceneReadIsReadAgainOnceChanged) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  // Each change also changes the file's size, so that it shows however coarse the clock of the
  // file system is (the browser build's keeps whole seconds).
  Write("b/runwide.json", RunWide(300));
  ASSERT_TRUE(LoadHouseAgain().empty());
  EXPECT_EQ(Describe(), "camera house tart Templates target:cake lamp:300 tart:cake") << "an include";
  Write("b/cake.json",
        R"({"id": "cake", "components": [{"type": "Lamp", "fields": {"label": "plum cake"}}]})");
  ASSERT_TRUE(LoadHouseAgain().empty());
  EXPECT_EQ(Describe(), "camera house tart Templates target:cake lamp:300 tart:plum cake") << "a template";
  Write("b/scene.json", R"({"include": ["b/runwide.json"], "objects": [{"id": "house"}, {"id": "shed"}]})");
  ASSERT_TRUE(LoadHouseAgain().empty());
  EXPECT_EQ(Describe(), "camera house shed ") << "the scene itself";
}

TEST_F(SceneReloadTest, ASceneBrokenSinceItsLastLoadIsRefusedAndLoadsAgainOnceMended) {
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  Write("b/cake.json",
        R"({"id": "cake", "components": [{"type": "Lamp", "fields": {"brightness": "very"}}]})");
  ASSERT_TRUE(world.Scenes().LoadNow(1).empty());
  const std::vector<std::string> problems = world.Scenes().LoadNow(0);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("b/cake.json"), std::string::npos) << problems[0];
  EXPECT_NE(At("street"), nullptr) << "the scene that was running stays";
  Write("b/cake.json", R"({"id": "cake", "components": [{"type": "Lamp", "fields": {"label": "mended"}}]})");
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  EXPECT_EQ(Describe(), "camera house tart Templates target:cake lamp:3 tart:mended");
}

}  // namespace
