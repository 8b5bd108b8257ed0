// The example build that content/FORMAT.md walks through loads, resolves its references, draws in
// the order the format promises and plays: it is the authors' working sample, so it must stay valid.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "game/GameComponents.h"
#include "game/core/GameSortingLayers.h"
#include "game/props/ENV_Bin.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(DH_SOURCE_DIR) / "content" / "example";

class ExampleBuildTest : public ::testing::Test {
 protected:
  // The registry is filled before Open, which is handed it to read the build. A problem ends the
  // set-up before Install, and gtest then skips the test body. The message may index List()[0]
  // because it is evaluated only when the assertion fails.
  void SetUp() override {
    dh::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    dh::Problems problems;
    build = dh::SceneBuild::Open(kExample, registry, problems);
    ASSERT_TRUE(problems.Empty()) << problems.List()[0].Text();
    build->Install(world);
  }
  // Scene 1 is the room; scene 0 holds the title. The frame after the load is needed by tests that
  // read the draw list, since DrawnPaths looks at the last list made and draws nothing itself.
  void LoadRoom() {
    std::vector<std::string> problems = world.Scenes().LoadNow(1);
    ASSERT_TRUE(problems.empty()) << problems[0];
    world.Frame();
  }
  // Throws instead of returning null, so a wrong path fails the test with the path in its message
  // and callers can use the reference unchecked. The EXPECT_NO_THROW checks on scene 0 rely on
  // this.
  dh::GameObject& At(std::string_view path) {
    dh::GameObject* object = world.System<dh::ObjectIds>().Find(path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    return *object;
  }
  // Gives the paths in drawing order as of the last frame, so a test that changes the world must
  // run a frame before calling it.
  std::vector<std::string> DrawnPaths() {
    std::vector<std::string> paths;
    const dh::DrawList& list = world.System<dh::RenderSystem>().LastDrawList();
    // Only the first worldCount items are read; whatever the list holds after them is left out of
    // the comparison.
    for (std::size_t i = 0; i < list.worldCount; ++i)
      paths.push_back(world.System<dh::ObjectIds>().PathOf(*list.items[i].object));
    return paths;
  }

  // Members are destroyed in reverse order, so the world goes first, while the registry and the
  // build it was given still exist. Keep the world last.
  dh::ComponentRegistry registry;
  std::shared_ptr<dh::SceneBuild> build;
  dh::World world;
};

TEST_F(ExampleBuildTest, EveryFileChecksWithoutProblems) {
  // Checks the whole example folder afresh, apart from the build that SetUp opened, so this covers
  // more than the scenes that the tests load.
  dh::Problems problems = dh::CheckBuild(kExample, registry);
  EXPECT_TRUE(problems.Empty()) << problems.List()[0].Text();
  EXPECT_EQ(build->name, "Example room");
  EXPECT_EQ(build->referenceWidth, 1280);
  EXPECT_EQ(build->referenceHeight, 800);
  // The shared list of the builds, included: it holds every layer the game gives objects.
  EXPECT_EQ(build->SortingLayersWhere().file, "shared/sortingLayers.json");
  // Compares against the game's own list, so a layer added to GameSortingLayers but not to the
  // shared file shows up here.
  EXPECT_TRUE(dh::CheckSortingLayersListed(*build, GameSortingLayers(), "the game").Empty());
  EXPECT_EQ(world.System<dh::SortingLayers>().Names(), build->sortingLayers);
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  EXPECT_NO_THROW(At("title"));
  EXPECT_NO_THROW(At("Main Camera"));
}

TEST_F(ExampleBuildTest, AssetsArePictureFilesShapesSoundFilesAndTones) {
  // Find gives an untyped pointer and the static cast checks nothing, so the kind asked for must
  // match the type cast to: "sprite" with Sprite, "sound" with AudioClip.
  auto star = std::static_pointer_cast<const dh::Sprite>(build->Assets().Find("sprite", "star"));
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->IsPicture());
  EXPECT_TRUE(fs::is_regular_file(star->file));
  auto chair = std::static_pointer_cast<const dh::Sprite>(build->Assets().Find("sprite", "chair"));
  EXPECT_EQ(chair->shape, dh::SpriteShape::RoundedRectangle);
  EXPECT_EQ(chair->label, "chair");
  EXPECT_EQ(chair->size, (dh::Vec2{1.2f, 1.6f}));
  auto chime = std::static_pointer_cast<const dh::AudioClip>(build->Assets().Find("sound", "chime"));
  EXPECT_TRUE(fs::is_regular_file(chime->file));
  auto open = std::static_pointer_cast<const dh::AudioClip>(build->Assets().Find("sound", "lid-open"));
  EXPECT_TRUE(open->IsTone());
  EXPECT_EQ(open->frequency, 660);
}

TEST_F(ExampleBuildTest, TemplatesTakeTheirOverridesAndIncludesBringTheCamera) {
  LoadRoom();
  // With a null parent, ChildIds lists the objects at the top of the scene. The comparison covers
  // their order too, with the camera first.
  EXPECT_EQ(world.System<dh::ObjectIds>().ChildIds(nullptr),
            (std::vector<std::string>{"Main Camera", "wall", "rug", "left chair", "right chair", "house",
                                      "star", "bin", "bin button"}));
  dh::GameObject& left = At("left chair");
  dh::GameObject& right = At("right chair");
  EXPECT_EQ(right.transform.LocalPosition(), (dh::Vec3{3.5f, -3, 0}));
  EXPECT_FALSE(left.GetComponent<dh::SpriteRenderer>()->flipX);
  EXPECT_TRUE(right.GetComponent<dh::SpriteRenderer>()->flipX);
  EXPECT_EQ(At("left chair/cushion").GetComponent<dh::SpriteRenderer>()->color, (dh::Color{1, 1, 1, 1}));
  // The comparison is exact, so loading must yield the very float that 192.0f / 255.0f gives,
  // about 0.753. The left chair's cushion stays white, which shows that the colour belongs to one
  // copy only.
  EXPECT_EQ(At("right chair/cushion").GetComponent<dh::SpriteRenderer>()->color.g, 192.0f / 255.0f);
  EXPECT_EQ(At("right chair/cushion").transform.LocalPosition(), (dh::Vec3{0, 0.3f, 0}));
  EXPECT_EQ(At("star").transform.LocalScale(), (dh::Vec3{2, 2, 1}));
}

TEST_F(ExampleBuildTest, ReferencesReachComponentsByTypeAndPath) {
  LoadRoom();
  dh::GameObject& bin = At("bin");
  ENV_Bin* lid = bin.GetComponent<ENV_Bin>();
  ASSERT_NE(lid, nullptr);
  // Pointers are compared, so each reference must reach the very component in the world and not an
  // equal one. Three of them sit on the bin itself, while the particle system is on its child
  // "bin/sparkles".
  EXPECT_EQ(lid->mySpriteRenderer.Get(), bin.GetComponent<dh::SpriteRenderer>());
  EXPECT_EQ(lid->myAudioSource.Get(), bin.GetComponent<dh::AudioSource>());
  EXPECT_EQ(lid->myCircleCollider2D.Get(), bin.GetComponent<dh::CircleCollider2D>());
  EXPECT_EQ(lid->myParticleSystem.Get(), At("bin/sparkles").GetComponent<dh::ParticleSystem>());
  const dh::Button* button = At("bin button").GetComponent<dh::Button>();
  // Stops the test here unless there are two handlers, because the next lines index both.
  ASSERT_EQ(button->onPress.size(), 2u);
  EXPECT_EQ(button->onPress[0].target.Get(), &bin);
  EXPECT_EQ(button->onPress[1].target.Get(), &At("star"));
}

// The house, its roof and its window come out next to each other as one unit. The chairs do not:
// both chairs are drawn before both cushions, so each cushion is sorted on its own and not with
// its parent.
TEST_F(ExampleBuildTest, DrawsByLayerThenOrderWithTheSortingGroupAsOneUnit) {
  LoadRoom();
  EXPECT_EQ(DrawnPaths(),
            (std::vector<std::string>{"wall", "rug", "bin", "left chair", "right chair", "left chair/cushion",
                                      "right chair/cushion", "house", "house/roof", "house/window", "star"}));
}

TEST_F(ExampleBuildTest, TheButtonOpensTheBinAndHidesTheStar) {
  LoadRoom();
  dh::GameObject& bin = At("bin");
  At("bin button").GetComponent<dh::Button>()->Press();
  // The draw list is still the one from before the press; this frame makes a new one, without
  // which the star would still be found in it.
  world.Frame();
  EXPECT_TRUE(bin.GetComponent<ENV_Bin>()->binOpen);
  EXPECT_EQ(bin.GetComponent<dh::SpriteRenderer>()->sprite->name, "bin-open");
  EXPECT_EQ(bin.GetComponent<dh::AudioSource>()->clip->name, "lid-open");
  EXPECT_TRUE(bin.GetComponent<dh::AudioSource>()->IsPlaying());
  // Two separate things are checked for the star: its own active flag is off, and the renderer
  // left it out of the list.
  EXPECT_FALSE(At("star").ActiveSelf());
  std::vector<std::string> drawn = DrawnPaths();
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "star"), drawn.end());
}

// Loading the dump must restore all that the dump writes, in the same order, or the second text
// differs from the first.
TEST_F(ExampleBuildTest, DumpLoadDumpGivesTheSameText) {
  LoadRoom();
  std::string first = dh::DumpWorldText(world);
  // The dump, loaded as a scene, replaces the room (one world exists at a time).
  world.Scenes().SetBuild({build->SceneFromText("dump.json", first)});
  // The index is 0 and no longer 1, because the new build holds the dump as its only scene.
  std::vector<std::string> problems = world.Scenes().LoadNow(0);
  ASSERT_TRUE(problems.empty()) << problems[0];
  EXPECT_EQ(dh::DumpWorldText(world), first);
}

}  // namespace
