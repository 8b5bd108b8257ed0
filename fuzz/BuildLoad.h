#pragma once
// What the scene-loader fuzzer does with one input, shared with the regression tests that replay
// the inputs it once crashed on: open the bundle's build from memory, check every scene, load each
// one into a fresh world and play a few frames. Besides crashes (found by the sanitizers) it
// looks for faults the loader could hide: a refusal without a problem, a problem that names no
// file or says nothing, a build that checks clean but whose scene will not load.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/SceneBuild.h"
#include "fuzz/ContentBundle.h"
#include "game/GameComponents.h"

namespace dh::fuzz {

struct BuildLoadOutcome {
  bool opened = false;       ///< build.json and the asset tables read without problems
  std::size_t problems = 0;  ///< found by opening and checking
  int scenesLoaded = 0;
  std::vector<std::string> faults;  ///< broken promises of the loader; empty when all is well
};

inline const ComponentRegistry& FuzzRegistry() {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterEngineComponents(r);
    RegisterGameComponents(r);
    return r;
  }();
  return registry;
}

inline void CheckProblems(const Problems& problems, BuildLoadOutcome& outcome) {
  for (const SceneProblem& p : problems.List())
    if (p.where.file.empty() || p.message.empty())
      outcome.faults.push_back("a problem without file or text: " + p.Text());
}

inline BuildLoadOutcome LoadBuild(std::string_view input, int framesPerScene = 2) {
  BuildLoadOutcome outcome;
  const ContentBundle bundle = SplitBundle(input);
  // A root that does not exist: every file the build names must come from the bundle.
  ContentFolder content("/nonexistent-fuzz-content");
  for (const auto& [name, text] : bundle.files) content.AddMemoryFile(name, text);
  Problems problems;
  const std::shared_ptr<SceneBuild> build =
      SceneBuild::Open(content, bundle.buildName, FuzzRegistry(), problems);
  CheckProblems(problems, outcome);
  outcome.problems = problems.Count();
  if (!build || !problems.Empty()) {
    if (problems.Empty()) outcome.faults.push_back("the build was refused without a problem");
    return outcome;
  }
  outcome.opened = true;
  const Problems checked = CheckBuild(*build);
  CheckProblems(checked, outcome);
  outcome.problems += checked.Count();
  World world;
  build->Install(world);
  for (std::size_t index = 0; index < build->scenes.size(); ++index) {
    if (build->scenes[index].empty()) continue;
    const std::vector<std::string> refused = world.Scenes().LoadNow(static_cast<int>(index));
    if (!refused.empty()) {
      if (checked.Empty())
        outcome.faults.push_back("scene " + std::to_string(index) +
                                 " checks clean but is refused: " + refused[0]);
      continue;
    }
    ++outcome.scenesLoaded;
    world.Frames(framesPerScene);
  }
  return outcome;
}

}  // namespace dh::fuzz
