// A soak episode handed on as a runner script plays the same game again: the runner, given the
// script and the command the soak prints, ends in exactly the world the episode ended in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SoakPlayer.h"
#include "SoakScript.h"
#include "SoakWorld.h"
#include "TempPath.h"
#include "app/common/GameSession.h"
#include "app/runner/Runner.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneDump.h"

namespace {

struct Episode {
  const char* name;
  const char* build;  // from the source folder
  // Given to the session, the player and the record alike, so the episode and its replay draw on
  // the same seed.
  uint64_t seed;
  int frames;
};
void PrintTo(const Episode& e, std::ostream* os) {
  *os << e.name;
}

// Read as binary, so the bytes are compared as they were written. A file that cannot be opened
// gives an empty text, which then fails the comparison.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SoakReplayTest : public testing::TestWithParam<Episode> {};

TEST_P(SoakReplayTest, TheRunnerPlaysTheEpisodeAgainToTheSameWorld) {
  const Episode& e = GetParam();
  const std::filesystem::path build = std::filesystem::path(DH_SOURCE_DIR) / e.build;
  const std::filesystem::path folder = dh::test::UniqueTempPath("dh-soak-replay-" + std::string(e.name));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / "episode.json", dump = folder / "dump.json";

  std::string soakDump, command;
  int loads = 0, fingersSeenAtOnce = 0;
  {
    // The session lives only inside this block, so the first world is gone before the runner opens
    // its own.
    dh::Problems problems;
    auto session = dh::app::GameSession::Open(build, e.seed, problems);
    ASSERT_TRUE(session) << problems.Texts().at(0);
    dh::World& world = session->GetWorld();
    // Made before the first scene is loaded, so that no load is missed.
    soak::LoadWatch watch(world);
    soak::SoakPlayer player(world, watch, e.seed);
    const int first = player.FirstScene();
    soak::EpisodeRecord record(player.ScreenSize(), first, e.seed);
    ASSERT_TRUE(world.Scenes().LoadNow(first).empty());
    for (int frame = 0; frame < e.frames; ++frame) {
      // The order matters: the player sets its input, the frame plays it, and only then does the
      // record note the touches which that frame saw.
      player.BeforeFrame();
      // A fixed step keeps the speed of the machine out of the result.
      world.Frame(1.0 / 60.0);
      record.NoteFrame(world.System<dh::Input>().Touches(), player.SceneAsked());
      fingersSeenAtOnce = std::max(fingersSeenAtOnce, world.System<dh::Input>().TouchCount());
    }
    loads = watch.Count();
    soakDump = DumpWorldText(world);
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the runner reads it.
    std::ofstream(script) << record.ScriptText();
    command = record.RunnerCommand(build.string(), script.string());
  }
  // These two guard the test itself: an episode with few fingers or a single scene could replay
  // well and prove little.
  ASSERT_GE(fingersSeenAtOnce, 3) << "the episode should carry several fingers at once";
  ASSERT_GE(loads, 2) << "the episode should change scenes";

  std::vector<std::string> args;
  // Words are cut at white space without regard to quotes, so the paths must not contain any.
  std::istringstream words(command);
  for (std::string word; words >> word;) args.push_back(word);
  ASSERT_EQ(args.at(0), "dollhouse-run");
  // RunRunner takes the arguments without the program's name.
  args.erase(args.begin());
  args.insert(args.end(), {"--dump", dump.string()});
  std::ostringstream out, err;
  ASSERT_EQ(dh::app::RunRunner(args, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("played in " + std::to_string(e.frames) + " frames"), std::string::npos)
      << out.str();
  // Compared inside EXPECT_TRUE so that a failure names the folder instead of printing two whole
  // dumps.
  EXPECT_TRUE(ReadFile(dump) == soakDump) << "the replay ends elsewhere; both dumps are in " << folder;
  // After a failure the script and the dump stay, to be looked at or played again.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Episodes, SoakReplayTest,
                         testing::Values(Episode{"SoakHouseSeed4", "tests/soak/content/soakhouse", 4, 2400},
                                         Episode{"MainBuildSeed8", "content/main", 8, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
