// A doll let go below every floor of the scene (carried under the floors over the open drawer, or
// falling when its floor went away) does not fall for ever: it lands on the lowest floor that
// carries dolls, by that floor's rules, and stands there for the child to pick up again.
#include <gtest/gtest.h>

#include "DollTestScene.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;

bool StepUntilSettled(DollScene& scene, TestDoll& t, int maxSteps = 300) {
  for (int i = 0; i < maxSteps; ++i) {
    scene.Steps(1);
    if (t.body->isKinematic) return true;
  }
  return false;
}

TEST(FloorCatch, ADollFallingPastEveryFloorLandsOnTheLowestThatCarriesDolls) {
  struct Case {
    const char* what;
    dh::Vec3 releasedAt;
    float minX, maxX;
  };
  const Case cases[] = {
      {"let go just below the lowest floor", {2, -6, -3}, 2, 2},
      {"let go far below it", {-4, -40, -3}, -4, -4},
      {"let go beside the scene, below it", {30, -8, -3}, 8, 10},  // the floor reaches x = 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DollScene scene;
    scene.AddFloor(12, Mask::Both, {0, 3, 0});
    scene.AddFloor(3, Mask::Both, {0, -2, 0});
    scene.AddFloor(4, Mask::Prop, {0, -4, 0});  // lower, but props only
    TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
    scene.Carry(t, c.releasedAt);
    ASSERT_TRUE(StepUntilSettled(scene, t));
    EXPECT_EQ(t.Layer(), "Floor03");
    EXPECT_EQ(t.doll->FloorLayer, 3);
    EXPECT_NEAR(t.Position().y, -2 + 0.9f, 1e-4);
    EXPECT_GE(t.Position().x, c.minX - 1e-4f);
    EXPECT_LE(t.Position().x, c.maxX + 1e-4f);
    scene.Steps(50);
    EXPECT_NEAR(t.Position().y, -2 + 0.9f, 1e-4) << "it stays";
  }
}

TEST(FloorCatch, TheLowestFloorIsTheOneInTheSceneNow) {
  DollScene scene;
  scene.AddFloor(3, Mask::Both, {0, 2, 0});
  dh::GameObject* gone = scene.AddFloor(1, Mask::Both, {0, -2, 0});
  TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
  gone->SetActive(false);
  scene.Carry(t, {0, -1, -3});  // where the lower floor was
  ASSERT_TRUE(StepUntilSettled(scene, t));
  EXPECT_EQ(t.Layer(), "Floor03");
  EXPECT_NEAR(t.Position().y, 2 + 0.9f, 1e-4);
}

// A scene without floors (the start scene) has nowhere to land: what falls there waits in the air,
// and falls on once floors are back, unless it was put somewhere meanwhile.
TEST(FloorCatch, WithoutFloorsAFallWaitsUntilFloorsComeBack) {
  DollScene scene;
  dh::GameObject* first = scene.AddFloor(3, Mask::Both, {0, -2, 0});
  TestDoll falling = scene.AddDoll({.position = {0, 6, 0}});
  TestDoll placed = scene.AddDoll({.position = {4, 6, 0}});
  scene.Carry(falling, {0, 8, -3});
  scene.Carry(placed, {4, 8, -3});
  scene.Steps(5);
  ASSERT_FALSE(falling.body->isKinematic);
  first->SetActive(false);  // the floors' scene goes
  scene.Steps(1);
  const dh::Vec3 heldAt = falling.Position();
  scene.Steps(50);
  EXPECT_TRUE(falling.body->isKinematic);
  EXPECT_EQ(falling.Position(), heldAt) << "it waits where it was";
  placed.doll->transform().SetPosition({4, 1, -11});  // put back in its place by a scene change
  scene.AddFloor(1, Mask::Both, {0, -5, 0});
  scene.Steps(1);
  EXPECT_FALSE(falling.body->isKinematic) << "it falls on";
  EXPECT_TRUE(placed.body->isKinematic) << "it stays where it was put";
  ASSERT_TRUE(StepUntilSettled(scene, falling));
  EXPECT_NEAR(falling.Position().y, -5 + 0.9f, 1e-4);
  EXPECT_EQ(placed.Position().xy(), dh::Vec2(4, 1));
}

}  // namespace
}  // namespace dolltest
