/*
 * Keeps at most one requested scene load and swaps scenes when it is carried out. LoadNow prepares
 * the new scene, takes down the old roots, builds the new objects and awakens them, in that order,
 * so a refused scene has changed nothing.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace dh {

const SceneSource* SceneManager::Scene(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= SceneCount()) return nullptr;
  return scenes_[buildIndex].get();
}

void SceneManager::LoadScene(int buildIndex) {
  if (!Scene(buildIndex)) {
    world_.GetLog().Write("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  // A later request in the same frame replaces the earlier one.
  pending_ = buildIndex;
}

void SceneManager::CarryOutPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  // Cleared before loading, so that a load asked for by the new scene's Awake stays pending for
  // the next frame.
  pending_.reset();
  const std::vector<std::string> problems = LoadNow(index);
  if (problems.empty()) return;
  for (const std::string& problem : problems) world_.GetLog().Write(problem);
  loadFailed.Raise(index, problems);
}

std::vector<std::string> SceneManager::LoadNow(int buildIndex) {
  SceneSource* scene = buildIndex >= 0 && buildIndex < SceneCount() ? scenes_[buildIndex].get() : nullptr;
  if (!scene) return {"LoadScene: no scene with build index " + std::to_string(buildIndex)};
  std::vector<std::string> problems = scene->Prepare();
  if (!problems.empty()) return problems;

  // Old scene: every root not kept across loads goes, with its children.
  std::vector<GameObject*> leaving;
  for (const auto& o : world_.objects_)
    if (!o->Parent() && !o->KeptAcrossLoads() && !o->freed_) leaving.push_back(o.get());
  unloading_ = true;
  for (GameObject* o : leaving) world_.Destroy(o);
  world_.CarryOutDestroys();
  unloading_ = false;

  std::size_t firstNew = world_.objects_.size();
  active_ = buildIndex;
  scene->Build(world_);
  std::vector<GameObject*> roots;
  for (std::size_t i = firstNew; i < world_.objects_.size(); ++i) {
    GameObject* o = world_.objects_[i].get();
    // Awaken walks down from each root, so a new child of a new object is left out, while one
    // placed under a live object is listed itself.
    if (!o->IsLive() && (!o->Parent() || o->Parent()->IsLive())) roots.push_back(o);
  }
  world_.Awaken(roots);
  sceneLoaded.Raise(buildIndex);
  return {};
}

}  // namespace dh
