#pragma once
// The build's scenes by build index, the active scene, and loading. A load asked for during a
// frame is carried out at the start of the next one: the old scene's objects that are not kept
// across loads are disabled and destroyed, the new scene's objects are created (Awake for all of
// them, then OnEnable for all of them), and the scene-loaded notification goes to its subscribers
// in subscription order. A scene whose preparation reports problems is not loaded at all; the
// running scene stays exactly as it was, and those who must keep it playable are told.
//
// While the old scene is taken down, what survives is not told that its contacts with the
// objects going away have ended: run-wide objects keep what they knew of the old scene (the seat,
// bed or floor they were on) until the new scene's loaded notification.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace dh {

class World;

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual std::string Name() const = 0;
  /// Checks everything the build will need; each problem is one plain sentence.
  virtual std::vector<std::string> Prepare() { return {}; }
  /// Creates the scene's objects (not yet live: the manager runs their lifecycle).
  virtual void Build(World& world) = 0;
};

/// A scene written in code, for tests and tools.
class CodeScene : public SceneSource {
 public:
  CodeScene(std::string name, std::function<void(World&)> build)
      : name_(std::move(name)), build_(std::move(build)) {}
  std::string Name() const override { return name_; }
  void Build(World& world) override { build_(world); }

 private:
  std::string name_;
  std::function<void(World&)> build_;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void SetBuild(std::vector<std::shared_ptr<SceneSource>> scenes) { scenes_ = std::move(scenes); }
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  const SceneSource* Scene(int buildIndex) const;
  /// Build index of the scene loaded last; -1 before the first load.
  int ActiveSceneIndex() const { return active_; }

  /// Asks for a load at the start of the next frame. An unknown index is logged and ignored.
  void LoadScene(int buildIndex);
  bool LoadPending() const { return pending_.has_value(); }
  /// The build index of the load asked for, if one is pending.
  std::optional<int> PendingLoad() const { return pending_; }
  /// True while the old scene's objects are being destroyed by a load.
  bool Unloading() const { return unloading_; }
  /// Loads at once (the runner's first scene, tests). Returns the problems; empty on success.
  std::vector<std::string> LoadNow(int buildIndex);
  /// Called by the world at the start of a frame.
  void CarryOutPendingLoad();

  /// Raised after every load with the new build index.
  Event<int> sceneLoaded;
  /// Raised when a load asked for with LoadScene is refused, with its build index and problems
  /// (they are also written to the log); the running scene stays as it was.
  Event<int, const std::vector<std::string>&> loadFailed;

 private:
  World& world_;
  std::vector<std::shared_ptr<SceneSource>> scenes_;
  int active_ = -1;
  std::optional<int> pending_;
  bool unloading_ = false;
};

}  // namespace dh
