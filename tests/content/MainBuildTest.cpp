// The shipped main build (its checks are `dollhouse-run check`, a scenario test): every scene
// loads into a world and plays without a problem, and the run-wide doll list keeps the promises
// the drawer and the carry-over rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "game/core/GameComponents.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/PERSIST_DOLLS.h"

namespace {

const std::filesystem::path kMainBuild = std::filesystem::path(DH_SOURCE_DIR) / "content" / "main";

class MainBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dh::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    dh::Problems problems;
    build = dh::SceneBuild::Open(kMainBuild, registry, problems);
    ASSERT_TRUE(problems.Empty()) << problems.List().front().Text();
  }

  /// Loads a scene into the world; the test stops when it has problems.
  void Load(dh::World& world, int index) {
    build->Install(world);
    std::vector<std::string> problems = world.Scenes().LoadNow(index);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }

  dh::ComponentRegistry registry;
  std::shared_ptr<dh::SceneBuild> build;
};

TEST_F(MainBuildTest, EverySceneLoadsAndPlays) {
  ASSERT_EQ(build->scenes.size(), 5u);
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE("build index " + std::to_string(index));
    dh::World world;
    Load(world, index);
    world.Frames(120);
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), index);
  }
}

// Every slot of every drawer tab has its own doll, every species is there, and a doll's number
// is its place in the run-wide list.
TEST_F(MainBuildTest, TheDollListHasOneDollForEverySlotOfEveryTab) {
  dh::World world;
  Load(world, 1);
  auto* list = world.FindObjectOfType<PERSIST_DOLLS>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->allDolls.size(), 36u);
  auto& ids = world.System<dh::ObjectIds>();
  std::set<std::pair<std::string, std::string>> homes;
  std::set<Doll_Controller::species> species;
  for (std::size_t i = 0; i < list->allDolls.size(); ++i) {
    dh::GameObject* object = list->allDolls[i].Get();
    ASSERT_NE(object, nullptr) << "entry " << i;
    auto* doll = object->GetComponent<Doll_Controller>();
    ASSERT_NE(doll, nullptr) << ids.PathOf(*object);
    EXPECT_EQ(doll->dollID, static_cast<int>(i)) << ids.PathOf(*object);
    ASSERT_TRUE(doll->myCharacterDrawerTab && doll->myCharacterDrawerSlot) << ids.PathOf(*object);
    homes.emplace(ids.PathOf(*doll->myCharacterDrawerTab), ids.PathOf(*doll->myCharacterDrawerSlot));
    species.insert(doll->thisDoll);
  }
  EXPECT_EQ(homes.size(), 36u);
  std::map<std::string, int> dollsPerTab;
  for (const auto& home : homes) ++dollsPerTab[home.first];
  EXPECT_EQ(dollsPerTab.size(), 6u);
  for (const auto& [tab, count] : dollsPerTab) EXPECT_EQ(count, 6) << tab;
  EXPECT_EQ(species.size(), 4u);
  EXPECT_EQ(world.FindObjectsOfType<Doll_Controller>(true).size(), 36u);
}

}  // namespace
