#include "game/GameComponents.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// Scene files name components by type; each registered name must make a component of that name.
TEST(GameComponentsTest, EveryRegisteredTypeMakesAComponentOfThatName) {
  dh::World world;
  dh::ComponentRegistry registry;
  RegisterGameComponents(registry);
  for (const char* name : {"Input_Controller", "Camera_Controller", "CameraCollider", "PERSISTENCE"})
    EXPECT_TRUE(registry.Contains(name)) << name;
  for (const std::string& name : registry.TypeNames()) {
    std::unique_ptr<dh::Component> made = registry.Create(name);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->TypeName(), name);
  }
}

}  // namespace
