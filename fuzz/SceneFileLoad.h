#pragma once
// What the scene-file fuzzer does with one input, shared with the tests that replay its inputs:
// the input is one scene file, read in the context of a build opened once (by default the main
// build, with its templates, sprites and sorting layers), loaded into a fresh world and played for
// a few frames. Opening the build once is what makes it fast: an input costs only its own scene.
// Besides crashes it looks for the loader's broken promises: a problem without file or text, a
// scene that checks clean but is refused.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneFile.h"
#include "fuzz/BuildLoad.h"

namespace dh::fuzz {

/// The name the fuzzed scene goes by in problems (inside the build, where its paths start).
inline constexpr const char* kFuzzedSceneName = "main/scenes/fuzzed.json";

struct SceneLoadOutcome {
  std::size_t problems = 0;
  bool loaded = false;
  std::vector<std::string> faults;
};

/// The build every input is read against; null (problems printed by the caller) when it does not open.
inline std::shared_ptr<SceneBuild> OpenFuzzBuild(const std::filesystem::path& folder, Problems& problems) {
  std::shared_ptr<SceneBuild> build = SceneBuild::Open(folder, FuzzRegistry(), problems);
  return problems.Empty() ? build : nullptr;
}

inline SceneLoadOutcome LoadSceneText(const SceneBuild& build, std::string_view input, int frames = 2) {
  SceneLoadOutcome outcome;
  const std::shared_ptr<SceneFile> scene = build.SceneFromText(kFuzzedSceneName, std::string(input));
  const Problems checked = scene->Check();
  BuildLoadOutcome named;
  CheckProblems(checked, named);
  outcome.faults = std::move(named.faults);
  outcome.problems = checked.Count();
  // A scene with problems is refused before anything is made: only a clean one is loaded.
  if (!checked.Empty()) return outcome;
  World world;
  build.Install(world);
  world.Scenes().SetBuild({scene});
  const std::vector<std::string> refused = world.Scenes().LoadNow(0);
  if (!refused.empty()) {
    outcome.faults.push_back("the scene checks clean but is refused: " + refused[0]);
    return outcome;
  }
  outcome.loaded = true;
  world.Frames(frames);
  return outcome;
}

}  // namespace dh::fuzz
