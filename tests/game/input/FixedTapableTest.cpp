// A fixed tappable switches its animation on and off with every press of the pointer.
#include "game/input/FixedTapable.h"

#include "engine/physics/BoxCollider2D.h"
#include "tests/game/fixtures/FixtureScene.h"

namespace {

using FixedTapableTest = fixture_test::FixtureScene;

// The taps land in the middle of the 1 x 1 box. After each one neither trigger may remain set, or
// a leftover could switch the animation again later. Three taps are an odd number, so the toy ends
// up active.
TEST_F(FixedTapableTest, EachPressTogglesBetweenActivateAndDeactivate) {
  dh::GameObject* object = world.CreateObject("toy");
  object->AddComponent<dh::BoxCollider2D>()->size = {1, 1};
  auto* animator = object->AddComponent<dh::Animator>();
  auto* toy = object->AddComponent<FixedTapable>();
  toy->myAnimator = animator;
  Start();

  for (const char* expected : {"activate", "deactivate", "activate"}) {
    TapAt({0, 0});
    EXPECT_TRUE(TookTrigger(*animator, expected)) << expected;
    EXPECT_FALSE(animator->IsTriggerSet("activate") || animator->IsTriggerSet("deactivate"));
  }
  EXPECT_TRUE(toy->FT_active);
}

}  // namespace
