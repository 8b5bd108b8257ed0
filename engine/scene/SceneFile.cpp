/*
 * Loads one scene in two steps that share prepared_. Prepare leaves a loader there only if it
 * found no problems, and Build uses that loader once and drops it. The parsed input is held
 * separately in kept_, so it outlives the loader and can serve the next load.
 */
#include "engine/scene/SceneFile.h"

#include "engine/core/World.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/SceneLoader.h"

namespace dh {

SceneFile::SceneFile(std::shared_ptr<const SceneBuild> build, std::string file)
    : build_(std::move(build)), file_(std::move(file)) {}

SceneFile::SceneFile(std::shared_ptr<const SceneBuild> build, std::string name, std::string text)
    : build_(std::move(build)), file_(std::move(name)), text_(std::move(text)) {}

SceneFile::~SceneFile() = default;

std::shared_ptr<SceneInput> SceneFile::NewInput() const {
  return std::make_shared<SceneInput>(build_->Content(), file_, text_ ? &*text_ : nullptr);
}

std::unique_ptr<SceneLoader> SceneFile::NewLoader(std::shared_ptr<SceneInput> input) const {
  return std::make_unique<SceneLoader>(*build_, file_, std::move(input));
}

std::vector<std::string> SceneFile::Prepare() {
  std::shared_ptr<SceneInput> input = kept_ && kept_->StillCurrent() ? kept_ : NewInput();
  // Cleared before the attempt, so an input whose load finds problems is not used again.
  kept_.reset();
  prepared_ = NewLoader(input);
  const Problems& problems = prepared_->Prepare();
  if (problems.Empty()) {
    kept_ = std::move(input);
    return {};
  }
  // The texts are taken before the reset because `problems` refers to a list inside the loader.
  std::vector<std::string> texts = problems.Texts();
  prepared_.reset();
  return texts;
}

void SceneFile::Build(World& world) {
  if (!prepared_) {
    // Called without Prepare: check first all the same, and build nothing on problems.
    for (const std::string& problem : Prepare()) world.GetLog().Write(problem);
    if (!prepared_) return;
  }
  prepared_->Build(world);
  prepared_.reset();
}

// Returns a copy of the list, as the loader that owns it is gone when the call ends.
Problems SceneFile::Check() const {
  return NewLoader(NewInput())->Prepare();
}

}  // namespace dh
