// The soak: seeded random play on a build, episode after episode, with the invariants checked
// after every frame. A broken invariant, a crash or a sanitizer report names the episode's seed
// and the frame, and the command that replays exactly that episode.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "SoakInvariants.h"
#include "SoakJobs.h"
#include "SoakOptions.h"
#include "SoakPlayer.h"
#include "SoakScript.h"
#include "SoakWorld.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneBuild.h"
#include "game/GameComponents.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DH_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DH_SOAK_SANITIZED 1
#endif
#ifdef DH_SOAK_SANITIZED
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Where play is, for the last words of a crash; written before every frame.
volatile uint64_t g_seed = 0;
volatile int g_frame = 0;

void SayWhere() {
  char line[160];
  const int n = std::snprintf(line, sizeof line, "\nsoak: stopped in episode seed %llu at frame %d\n",
                              static_cast<unsigned long long>(g_seed), g_frame);
  if (n > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(n));
}

#ifndef DH_SOAK_SANITIZED
void OnFatalSignal(int signal) {
  SayWhere();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void SayWhereOnCrash() {
#ifdef DH_SOAK_SANITIZED
  __sanitizer_set_death_callback(SayWhere);  // the sanitizers own the fatal signals
#else
  for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, OnFatalSignal);
#endif
}

// The shipped main build once it exists, the soak's own small build until then.
std::filesystem::path DefaultBuild() {
  const std::filesystem::path source = DH_SOURCE_DIR;
  if (std::filesystem::exists(source / "content/main/build.json")) return source / "content/main";
  return source / "tests/soak/content/soakhouse";
}

// The failing episode as a runner script in the working folder, and how to play it; a line
// saying so when the file cannot be written.
void HandOnAsScript(const soak::EpisodeRecord& record, const std::string& build, uint64_t seed,
                    std::string& said) {
  const std::filesystem::path file = std::filesystem::absolute("soak-seed" + std::to_string(seed) + ".json");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << record.ScriptText();
  out.close();
  if (!out) {
    said += "  (the runner script " + file.string() + " could not be written)\n";
    return;
  }
  said += "  as a runner script: " + record.RunnerCommand(build, file.string()) + "\n";
}

void Account(soak::SoakTotals& totals, int played, const soak::LoadWatch& loads,
             const soak::SoakInvariants& invariants) {
  ++totals.episodes;
  totals.frames += played;
  totals.loads += loads.Count();
  totals.dollFrames += invariants.Reached().dollFrames;
  totals.propFrames += invariants.Reached().propFrames;
  totals.propsSwitchedOff += invariants.Reached().propsSwitchedOff;
}

// Plays one episode; false when an invariant broke. What it has to say (a line per episode, a
// failure with its replay) goes out whole when the episode ends.
bool PlayEpisode(const dh::SceneBuild& build, const std::string& buildShown, uint64_t seed, int frames,
                 std::optional<Clock::time_point> end, soak::SoakTotals& totals) {
  g_seed = seed;
  g_frame = 0;
  dh::World world(seed);
  build.Install(world);
  soak::LoadWatch loads(world);
  soak::SoakPlayer player(world, loads, seed);
  soak::SoakInvariants invariants(world, loads);
  const std::string replay = "dh_soak --build " + buildShown + " --seed " + std::to_string(seed);
  const int firstScene = player.FirstScene();
  soak::EpisodeRecord record(player.ScreenSize(), firstScene, seed);
  const std::vector<std::string> problems = world.Scenes().LoadNow(firstScene);
  if (!problems.empty()) {
    std::string said = "soak: the build's first scene does not load (" + replay + "):\n";
    for (const std::string& p : problems) said += "  " + p + "\n";
    soak::WriteWhole(STDERR_FILENO, said);
    ++totals.episodes;
    ++totals.failed;
    return false;
  }
  int played = 0;
  std::string said;
  for (int frame = 1; frame <= frames; ++frame) {
    // Time is up between frames, so a short run on a big build still ends on time.
    if (end && frame % 60 == 0 && Clock::now() >= *end) break;
    g_frame = frame;
    played = frame;
    player.BeforeFrame();
    world.Frame(1.0 / 60.0);
    record.NoteFrame(world.System<dh::Input>().Touches(), player.SceneAsked());
    const std::string broken = invariants.Check();
    for (const std::string& fault : invariants.TakeKnownFaults())
      said += "soak: known fault in episode seed " + std::to_string(seed) + " at frame " +
              std::to_string(frame) + ": " + fault + "\n";
    if (!broken.empty()) {
      said += "soak: FAILED in episode seed " + std::to_string(seed) + " at frame " + std::to_string(frame) +
              ": " + broken + "\n  replay: " + replay + " --frames " + std::to_string(frame) + "\n";
      HandOnAsScript(record, buildShown, seed, said);
      soak::WriteWhole(STDERR_FILENO, said);
      ++totals.failed;
      Account(totals, played, loads, invariants);
      return false;
    }
  }
  if (!said.empty()) soak::WriteWhole(STDERR_FILENO, said);
  soak::WriteWhole(STDOUT_FILENO, "soak: episode seed " + std::to_string(seed) + ": " +
                                      std::to_string(played) + " frames, " + std::to_string(loads.Count()) +
                                      " scene loads, held\n");
  Account(totals, played, loads, invariants);
  return true;
}

// One job of the run: seeds first, first + jobs, first + 2 jobs, ... until its time or its share
// of the frames is used up (a replay: the one episode asked for).
bool PlayJob(const dh::SceneBuild& build, const std::string& buildShown, const soak::SoakOptions& options,
             Clock::time_point end, int job, soak::SoakTotals& totals) {
  if (options.frames)
    return PlayEpisode(build, buildShown, options.seed, *options.frames, std::nullopt, totals);
  long long share = 0;
  if (options.totalFrames)
    share = *options.totalFrames / options.jobs + (job < *options.totalFrames % options.jobs ? 1 : 0);
  uint64_t seed = options.seed + static_cast<uint64_t>(job);
  bool held = true;
  for (;;) {
    int frames = options.episodeFrames;
    if (options.totalFrames) {
      const long long left = share - totals.frames;
      if (left <= 0) return held;
      frames = static_cast<int>(std::min<long long>(frames, left));
    } else if (totals.episodes > 0 && Clock::now() >= end) {
      return held;  // every job plays at least one episode, however short the time
    }
    const std::optional<Clock::time_point> until =
        options.totalFrames ? std::nullopt : std::optional<Clock::time_point>(end);
    if (!PlayEpisode(build, buildShown, seed, frames, until, totals)) {
      held = false;
      if (!options.keepGoing) return false;
    }
    seed += static_cast<uint64_t>(options.jobs);
  }
}

std::string Percent(long long part, long long whole) {
  return std::to_string(whole > 0 ? part * 100 / whole : 0) + " %";
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<soak::SoakOptions> options = soak::ParseOptions(argc, argv, error);
  if (!options) {
    if (!error.empty()) std::cerr << "dh_soak: " << error << "\n";
    std::cerr << soak::Usage();
    return error.empty() ? 0 : 2;
  }
  const std::filesystem::path folder =
      options->build.empty() ? DefaultBuild() : std::filesystem::path(options->build);
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  dh::Problems problems;
  const std::shared_ptr<dh::SceneBuild> build = dh::SceneBuild::Open(folder, registry, problems);
  if (build && problems.Empty()) problems = dh::CheckBuild(*build);  // every scene, before any play
  if (!build || !problems.Empty()) {
    std::cerr << "dh_soak: the build " << folder.string() << " cannot be played:\n";
    for (const std::string& p : problems.Texts()) std::cerr << "  " << p << "\n";
    return 2;
  }
  SayWhereOnCrash();
  const Clock::time_point begin = Clock::now();
  const Clock::time_point end =
      begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options->seconds));
  soak::SoakTotals totals;
  const bool held = soak::RunJobs(
      options->jobs,
      [&](int job, soak::SoakTotals& played) {
        return PlayJob(*build, folder.string(), *options, end, job, played);
      },
      totals);
  if (!held && totals.failed == 0) return 1;  // a job crashed or could not start: said above
  const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
  std::ostringstream said;
  said << "soak: " << build->name << ": " << totals.episodes << " episodes from seed " << options->seed
       << ", " << totals.frames << " frames (" << totals.frames / 60 << " s of play), " << totals.loads
       << " scene loads; a doll held in " << Percent(totals.dollFrames, totals.frames)
       << " of frames, a prop in " << Percent(totals.propFrames, totals.frames) << ", "
       << totals.propsSwitchedOff << " props thrown away; "
       << (held ? "every invariant held" : std::to_string(totals.failed) + " failed (above)") << "\n"
       << "soak: " << std::fixed << std::setprecision(0) << wall << " s of wall time on " << options->jobs
       << (options->jobs == 1 ? " job" : " jobs") << ", "
       << totals.frames / std::max(wall, 1e-3) / options->jobs << " frames a second per job\n";
  std::cout << said.str();
  return held ? 0 : 1;
}
