/*
 * Open ties a build to a new world, and LoadScene then plays the build's scenes in that world. A
 * session is handed out only once both exist, so the other methods use them without checks.
 */
#include "app/common/GameSession.h"

#include "engine/scene/EngineComponents.h"
#include "game/GameComponents.h"

namespace dh::app {

ComponentRegistry GameSession::MakeRegistry() {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  return registry;
}

std::unique_ptr<GameSession> GameSession::Open(const std::filesystem::path& buildFolder, uint64_t seed,
                                               Problems& problems) {
  // The caller's list may already hold problems, so only an increase counts; a build that opened
  // but reported one is refused too.
  const std::size_t before = problems.Count();
  std::unique_ptr<GameSession> session(new GameSession());
  session->build_ = SceneBuild::Open(buildFolder, MakeRegistry(), problems);
  if (!session->build_ || problems.Count() != before) return nullptr;
  session->world_ = std::make_unique<World>(seed);
  session->build_->Install(*session->world_);
  return session;
}

std::vector<std::string> GameSession::LoadScene(int buildIndex) {
  // An unknown index is answered here, before the running scene is touched.
  if (!HasScene(buildIndex))
    return {build_->FileName() + ": the build has no scene with build index " + std::to_string(buildIndex)};
  return world_->Scenes().LoadNow(buildIndex);
}

}  // namespace dh::app
