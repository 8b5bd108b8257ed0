// Every engine component type can be written in a scene file with every one of its fields.
#include <gtest/gtest.h>

#include "FieldSamples.h"
#include "SceneTestKit.h"
#include "engine/scene/EngineComponents.h"

namespace {

dh::ComponentRegistry EngineRegistry() {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  return registry;
}

class EngineTypesLoadTest : public ::testing::TestWithParam<std::string> {};

// Operation names must name real operations with their argument kind: a binding calls the one
// operation every object has, and the animator's object offers none to an event.
void AdjustOperations(dh::Json& fields) {
  if (fields.contains("onPress"))
    fields["onPress"][0].update({{"component", "GameObject"}, {"method", "SetActive"}, {"argKind", "Bool"}});
  if (fields.contains("states")) fields["states"][0]["endEvent"] = "";
}

TEST_P(EngineTypesLoadTest, EveryFieldTakesItsValueFromTheSceneFile) {
  scenetest::ExpectEveryFieldLoads(EngineRegistry(), GetParam(), AdjustOperations);
}

INSTANTIATE_TEST_SUITE_P(Scene, EngineTypesLoadTest, ::testing::ValuesIn(EngineRegistry().TypeNames()),
                         [](const auto& info) { return info.param; });

// The sampler itself: the test kit's types cover every kind of field, references included.
TEST(FieldSamplerTest, CoversEveryKindOfFieldOfTheTestTypes) {
  dh::ComponentRegistry registry = scenetest::TestRegistry();
  for (const std::string& type : registry.TypeNames())
    scenetest::ExpectEveryFieldLoads(registry, type, AdjustOperations);
  scenetest::Lamp lamp;
  scenetest::FieldSampler sampler(registry);
  dh::Json fields = sampler.SampleFields(lamp);
  EXPECT_EQ(fields["mood"], "Happy");
  EXPECT_EQ(fields["sortingLayerName"], scenetest::FieldSampler::kSortingLayer);
  EXPECT_EQ(fields["steps"], dh::Json::parse(R"([{"seconds": 2.5, "name": "sample text"}])"));
  scenetest::Switch s;
  fields = sampler.SampleFields(s);
  EXPECT_EQ(fields["bulb"], "holder_Bulb:Bulb");
  EXPECT_EQ(fields["templates"], dh::Json::array({"target"}));
}

}  // namespace
