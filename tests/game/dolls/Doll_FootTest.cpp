// A released doll falls until its foot meets a floor that carries dolls, and settles there.
#include <gtest/gtest.h>

#include "DollTestScene.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;

/// Picks the doll up, carries it to `p` (as the touch router does) and lets go.
void CarryAndRelease(DollScene& scene, TestDoll& t, dh::Vec3 p) {
  t.doll->OnTouchBegan();
  t.doll->transform().SetPosition(p);
  scene.Steps(1);
  t.doll->OnTouchEnded();
}

/// Steps until the doll is kinematic again (settled) or the budget runs out.
bool StepUntilSettled(DollScene& scene, TestDoll& t, int maxSteps = 300) {
  for (int i = 0; i < maxSteps; ++i) {
    scene.Steps(1);
    if (t.body->isKinematic) return true;
  }
  return false;
}

TEST(DollFalls, ReleasedInMidAirItSettlesOnTheFloorBelow) {
  DollScene scene;
  scene.AddFloor(3, Mask::Both, {0, -2, 0});
  TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
  CarryAndRelease(scene, t, {1, 4, -3});
  ASSERT_FALSE(t.body->isKinematic);
  ASSERT_TRUE(StepUntilSettled(scene, t));
  EXPECT_EQ(t.Layer(), "Floor03");
  EXPECT_NEAR(t.Position().x, 1, 1e-4);
  EXPECT_NEAR(t.Position().y, -2 + 0.9f, 1e-4);
  EXPECT_NEAR(t.Position().z, -13.01f, 1e-4);
  EXPECT_TRUE(t.doll->collidingWithFloor);
  EXPECT_EQ(t.doll->FloorLayer, 3);
  scene.Steps(20);
  EXPECT_NEAR(t.Position().y, -2 + 0.9f, 1e-4) << "a settled doll stays put";
}

TEST(DollFalls, ItFallsThroughAFloorThatHoldsOnlyProps) {
  DollScene scene;
  scene.AddFloor(9, Mask::Prop, {0, 1, 0});
  scene.AddFloor(2, Mask::Both, {0, -3, 0});
  TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
  CarryAndRelease(scene, t, {0, 3, -3});
  ASSERT_TRUE(StepUntilSettled(scene, t));
  EXPECT_EQ(t.Layer(), "Floor02");
  EXPECT_NEAR(t.Position().y, -3 + 0.9f, 1e-4);
}

TEST(DollFalls, ReleasedWithItsFootOnAFloorThatHoldsOnlyPropsItFalls) {
  DollScene scene;
  scene.AddFloor(9, Mask::Prop, {0, 0, 0});
  TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
  CarryAndRelease(scene, t, {0, 0.9f, -3});
  ASSERT_TRUE(t.doll->collidingWithFloor);
  EXPECT_FALSE(t.body->isKinematic);
}

TEST(DollFalls, AHeldDollOverAFloorSettlesOnlyWhenLetGo) {
  DollScene scene;
  scene.AddFloor(5, Mask::Both, {0, 0, 0});
  TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
  t.doll->OnTouchBegan();
  t.doll->transform().SetPosition({3, 1, -3});  // the foot is on the floor
  scene.Steps(2);
  EXPECT_TRUE(t.doll->collidingWithFloor);
  EXPECT_EQ(t.Layer(), "Selected");
  EXPECT_EQ(t.Position(), (dh::Vec3{3, 1, -3}));

  t.doll->OnTouchEnded();
  EXPECT_TRUE(t.body->isKinematic);
  EXPECT_EQ(t.Layer(), "Floor05");
  EXPECT_NEAR(t.Position().y, 0.9f, 1e-5);
  EXPECT_NEAR(t.Position().z, -15.01f, 1e-5);
}

TEST(DollFoot, IgnoresPropSurfacesAndRemembersTheLastFloor) {
  DollScene scene;
  dh::GameObject* shelf = scene.AddFloor(0, Mask::Both, {0, 0, 0});
  shelf->layer = 9;  // a shelf for props only
  TestDoll t = scene.AddDoll({.position = {0, 6, 0}});
  t.doll->transform().SetPosition({0, 0.9f, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.doll->collidingWithFloor);

  scene.AddFloor(7, Mask::Both, {20, 0, 0});
  t.doll->transform().SetPosition({20, 0.9f, 0});
  scene.Steps(1);
  EXPECT_TRUE(t.doll->collidingWithFloor);
  t.doll->transform().SetPosition({20, 8, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.doll->collidingWithFloor);
  EXPECT_EQ(t.doll->FloorLayer, 7) << "the level of the last floor is kept";
  EXPECT_EQ(t.doll->floorVector, (dh::Vec3{20, 0, 0}));
  EXPECT_EQ(t.doll->myFeet->GetComponent<Doll_Foot>()->level, 0);
}

TEST(DollFoot, AFloorWithoutLevelReusesThePreviousOne) {
  DollScene scene;
  scene.AddFloor(4, Mask::Both, {0, 0, 0});
  // A bare floor trigger overlapping floor 4, a little lower.
  dh::GameObject* bare = scene.AddArea("Untagged", {3, -0.1f, 0}, {4, 0.4f}, 10);
  TestDoll t = scene.AddDoll({.position = {-5, 0.9f, 0}});
  scene.Steps(1);
  ASSERT_EQ(t.Layer(), "Floor04");

  // The foot stays on floor 4 and also meets the bare floor: it keeps level 4.
  t.doll->transform().SetPosition({3, 0.9f, 0});
  scene.Steps(1);
  EXPECT_EQ(t.doll->FloorLayer, 4);
  EXPECT_EQ(t.doll->floorVector, bare->transform.Position());
  EXPECT_EQ(t.Layer(), "Floor04");
  EXPECT_NEAR(t.Position().y, -0.1f + 0.9f, 1e-5);
  EXPECT_FALSE(scene.world.GetLog().Contains("Doll_Controller Switch error !!"));

  // Once the foot has left every floor its level is 0, so a bare floor alone names no level.
  dh::GameObject* lone = scene.AddArea("Untagged", {20, -1, 0}, {4, 0.4f}, 10);
  t.doll->transform().SetPosition({20, 5, 0});
  scene.Steps(1);
  t.doll->transform().SetPosition({20, -0.1f, 0});
  t.group->sortingLayerName = "Floor20";
  t.bodyPart->isStandingOnFloor = false;
  scene.Steps(1);
  EXPECT_EQ(t.doll->FloorLayer, 0);
  EXPECT_EQ(t.doll->floorVector, lone->transform.Position());
  EXPECT_TRUE(scene.world.GetLog().Contains("Doll_Controller Switch error !!"));
  EXPECT_EQ(t.Layer(), "Floor20");
  EXPECT_NEAR(t.Position().y, -0.1f, 1e-5);
  EXPECT_TRUE(t.bodyPart->isStandingOnFloor);
}

TEST(DollFoot, StaircaseContact) {
  DollScene scene;
  dh::GameObject* stairs = scene.AddFloor(55, Mask::Both, {0, 0, 0});
  stairs->tag = "Staircase";
  TestDoll t = scene.AddDoll({.position = {0, 0.9f, 0}});
  scene.Steps(1);
  EXPECT_TRUE(t.doll->collidingWithStaircase);
  EXPECT_TRUE(t.doll->isOnStaircase);
  EXPECT_EQ(t.Layer(), "Staircase02");
  t.doll->transform().SetPosition({0, 9, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.doll->collidingWithStaircase);
}

}  // namespace
}  // namespace dolltest

namespace dolltest {
namespace {

// Two floor pieces whose triggers overlap where they meet: A (level 4, y 0) spans x -10..0.5,
// B (level 6, y 0.1) spans x -0.5..10.
class OverlappingFloors : public testing::Test {
 protected:
  void SetUp() override {
    scene.AddFloor(4, Mask::Both, {-4.75f, 0, 0}, {10.5f, 0.6f});
    b = scene.AddFloor(6, Mask::Both, {4.75f, 0.1f, 0}, {10.5f, 0.6f});
    t = scene.AddDoll({.position = {-5, 0.9f, 0}});
    scene.Steps(1);
  }

  void CarryTo(float x) {
    t.doll->transform().SetPosition({x, 0.9f, -3});
    scene.Steps(1);
  }

  DollScene scene;
  dh::GameObject* b = nullptr;
  TestDoll t;
};

TEST_F(OverlappingFloors, LeavingOnePieceForTheOtherKeepsTheDollOnAFloor) {
  ASSERT_EQ(t.Layer(), "Floor04");
  t.doll->OnTouchBegan();
  CarryTo(0);  // in both pieces
  CarryTo(3);  // in B only: A's contact ends after B's began
  EXPECT_TRUE(t.doll->collidingWithFloor);
  EXPECT_EQ(t.doll->FloorLayer, 6);
  t.doll->OnTouchEnded();
  EXPECT_TRUE(t.body->isKinematic) << "it stands, it does not fall through B";
  EXPECT_EQ(t.Layer(), "Floor06");
  EXPECT_NEAR(t.Position().y, 0.1f + 0.9f, 1e-5);
}

TEST_F(OverlappingFloors, BackOnTheFirstPieceItTakesThatPieceAgain) {
  t.doll->OnTouchBegan();
  CarryTo(0);  // meets B: B's level is the doll's
  ASSERT_EQ(t.doll->FloorLayer, 6);
  CarryTo(-3);  // leaves B, still in A
  EXPECT_TRUE(t.doll->collidingWithFloor);
  EXPECT_EQ(t.doll->FloorLayer, 4);
  EXPECT_EQ(t.doll->myFeet->GetComponent<Doll_Foot>()->level, 4);
  t.doll->OnTouchEnded();
  EXPECT_EQ(t.Layer(), "Floor04");
  EXPECT_NEAR(t.Position().y, 0.9f, 1e-5);
}

TEST_F(OverlappingFloors, ADestroyedPieceCountsAsLeft) {
  t.doll->OnTouchBegan();
  CarryTo(0);
  ASSERT_EQ(t.doll->FloorLayer, 6);
  scene.world.Destroy(b);
  scene.Steps(1);
  EXPECT_TRUE(t.doll->collidingWithFloor);
  EXPECT_EQ(t.doll->FloorLayer, 4);
}

}  // namespace
}  // namespace dolltest
