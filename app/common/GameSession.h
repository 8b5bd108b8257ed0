#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneProblem.h"

namespace dh::app {

/// One run of a build, as both front-ends play it: the world with every engine and game component
/// type known to the loader, the build's scenes, sorting layers and reference screen in force.
class GameSession {
 public:
  /// Opens the build in `buildFolder`; null (with the problems of build.json and its asset
  /// tables) when it cannot be played.
  static std::unique_ptr<GameSession> Open(const std::filesystem::path& buildFolder, uint64_t seed,
                                           Problems& problems);

  World& GetWorld() { return *world_; }
  const SceneBuild& Build() const { return *build_; }
  /// Where the build's picture and sound paths start.
  const std::filesystem::path& ContentRoot() const { return build_->Content().Root(); }
  int SceneCount() const { return static_cast<int>(build_->scenes.size()); }
  /// Whether the build has a scene at that index.
  bool HasScene(int buildIndex) const { return build_->Scene(buildIndex) != nullptr; }

  /// Loads a scene at once, replacing the running one; the problems (empty when it loaded).
  std::vector<std::string> LoadScene(int buildIndex);

  /// Every component type and asset kind that scene files can name: the engine's and the game's.
  static ComponentRegistry MakeRegistry();

 private:
  GameSession() = default;

  std::shared_ptr<SceneBuild> build_;
  std::unique_ptr<World> world_;
};

}  // namespace dh::app
