// The shipped main build: every scene and template passes the loader's checks, every scene loads
// into a world and plays a few seconds without a problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneBuild.h"
#include "game/core/GameComponents.h"

namespace {

const std::filesystem::path kMainBuild = std::filesystem::path(DH_SOURCE_DIR) / "content" / "main";

dh::ComponentRegistry FullRegistry() {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  return registry;
}

std::string Listed(const dh::Problems& problems) {
  std::string text;
  for (const auto& problem : problems.List()) text += problem.Text() + "\n";
  return text;
}

TEST(MainBuildTest, EverySceneAndTemplatePassesTheChecks) {
  dh::Problems problems = dh::CheckBuild(kMainBuild, FullRegistry());
  EXPECT_TRUE(problems.Empty()) << Listed(problems);
}

TEST(MainBuildTest, EverySceneLoadsAndPlays) {
  dh::ComponentRegistry registry = FullRegistry();
  dh::Problems problems;
  std::shared_ptr<dh::SceneBuild> build = dh::SceneBuild::Open(kMainBuild, registry, problems);
  ASSERT_TRUE(problems.Empty()) << Listed(problems);
  ASSERT_EQ(build->scenes.size(), 5u);
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE("build index " + std::to_string(index));
    dh::World world;
    build->Install(world);
    std::vector<std::string> loadProblems = world.Scenes().LoadNow(index);
    ASSERT_TRUE(loadProblems.empty()) << loadProblems.front();
    world.Frames(120);
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), index);
  }
}

}  // namespace
