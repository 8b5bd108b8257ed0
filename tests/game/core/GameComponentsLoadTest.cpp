// Every game component type can be written in a scene file with every one of its fields, so that
// content authors can set anything the reflection lists.
#include <gtest/gtest.h>

#include "engine/scene/EngineComponents.h"
#include "engine/scene/FieldSamples.h"
#include "game/GameComponents.h"

namespace {

dh::ComponentRegistry GameRegistry() {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  return registry;
}

std::vector<std::string> GameTypeNames() {
  dh::ComponentRegistry engine;
  dh::RegisterEngineComponents(engine);
  std::vector<std::string> names;
  for (const std::string& name : GameRegistry().TypeNames())
    if (!engine.Contains(name)) names.push_back(name);
  return names;
}

class GameComponentsLoadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GameComponentsLoadTest, EveryFieldTakesItsValueFromTheSceneFile) {
  scenetest::ExpectEveryFieldLoads(GameRegistry(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scene, GameComponentsLoadTest, ::testing::ValuesIn(GameTypeNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
