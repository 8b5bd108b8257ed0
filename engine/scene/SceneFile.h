#pragma once
// One scene of a build, loaded from its JSON file. Prepare reads the file with its includes and
// templates, makes every component and reads every field, and resolves every reference, without
// touching the world; only when nothing was wrong does Build create the objects. So a scene with
// problems is never loaded, and the running scene stays exactly as it was. A scene that loaded
// cleanly keeps what its files said for its next load, until one of them changes (SceneInput).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

class SceneBuild;
class SceneInput;
class SceneLoader;

/// A scene file of a build, as the scene manager loads it.
class SceneFile : public SceneSource {
 public:
  /// The scene in `file` (a path in the content folder).
  SceneFile(std::shared_ptr<const SceneBuild> build, std::string file);
  /// A scene given as text (a dump, a test); `name` stands for its file in problems.
  SceneFile(std::shared_ptr<const SceneBuild> build, std::string name, std::string text);
  ~SceneFile() override;

  std::string Name() const override { return file_; }
  std::vector<std::string> Prepare() override;
  void Build(World& world) override;

  /// Every problem of the scene with its includes and templates; nothing is kept.
  Problems Check() const;

 private:
  std::unique_ptr<SceneLoader> NewLoader(std::shared_ptr<SceneInput> input) const;
  std::shared_ptr<SceneInput> NewInput() const;

  std::shared_ptr<const SceneBuild> build_;
  std::string file_;
  std::optional<std::string> text_;
  std::unique_ptr<SceneLoader> prepared_;
  // The input of the last clean load, for the next load while its files are unchanged.
  std::shared_ptr<SceneInput> kept_;
};

}  // namespace dh
