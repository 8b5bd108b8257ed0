// What a doll does when a finger picks it up and lets it go.
#include <gtest/gtest.h>

#include "DollTestScene.h"

namespace dolltest {
namespace {

// Calls OnTouchBegan and OnTouchEnded directly in place of a finger and checks the state each
// leaves at once, before physics can change it. Pick-up detaches, enlarges and freezes the doll;
// release restores its size and either lets it fall or counts it as stored, depending on the
// drawer flag. The tests after that cover what the doll passes on to its body, paws and tints, and
// the MoveDoll routine, which runs over frames.
TEST(DollTouch, PickUpLiftsTheDollOutOfEverything) {
  DollScene scene;
  TestDoll t = scene.AddDoll({.position = {1, 2, -13.02f}});
  dh::GameObject* seat = scene.world.CreateObject("Seat");
  scene.world.Awaken(seat);
  t.doll->gameObject().SetParent(seat, true);
  t.doll->isOnStaircase = true;
  t.group->sortingLayerName = "Floor03";
  t.body->velocity = {1, 1};

  t.doll->OnTouchBegan();

  EXPECT_TRUE(t.doll->isSelected);
  EXPECT_FALSE(t.doll->isOnStaircase);
  EXPECT_EQ(t.doll->transform().LocalScale(), (dh::Vec3{1.3f, 1.3f, 1}));
  EXPECT_EQ(t.doll->newScale, (dh::Vec3{1.3f, 1.3f, 1}));
  EXPECT_TRUE(t.body->isKinematic);
  EXPECT_EQ(t.body->velocity, (dh::Vec2{0, 0}));
  EXPECT_EQ(t.Layer(), "Selected");
  EXPECT_FALSE(t.bodyPart->isSitting);
  EXPECT_FALSE(t.bodyPart->isStandingOnFloor);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr);
  EXPECT_EQ(t.Position(), (dh::Vec3{1, 2, -13.02f}));
}

TEST(DollTouch, ADollThatDoesNotScaleKeepsItsSize) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.doll->scalesWhenSelected = false;
  t.doll->OnTouchBegan();
  EXPECT_EQ(t.doll->transform().LocalScale(), (dh::Vec3{1, 1, 1}));
}

TEST(DollTouch, PickedUpOverTheDrawerItForgetsTheBed) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.doll->OnBed = true;
  t.doll->overCharacterDrawer = true;
  t.doll->OnTouchBegan();
  EXPECT_FALSE(t.doll->OnBed);
}

TEST(DollTouch, ReleasedInMidAirItFallsAtItsOwnSize) {
  DollScene scene;
  TestDoll t = scene.AddDoll({.withDrawerSlot = true});
  // Neither 1 nor the 1.3 of a held doll, so the check below shows that release restores
  // OriginalScale itself.
  t.doll->OriginalScale = {0.9f, 0.9f, 1};
  t.doll->OnTouchBegan();
  t.doll->OnTouchEnded();

  EXPECT_FALSE(t.doll->isSelected);
  EXPECT_EQ(t.doll->transform().LocalScale(), (dh::Vec3{0.9f, 0.9f, 1}));
  EXPECT_FALSE(t.body->isKinematic);
  EXPECT_FALSE(t.doll->isInCD);
  EXPECT_EQ(t.doll->currentLevel, scene.world.Scenes().ActiveSceneIndex());
  // Stops the test when there is no report, because the next lines read the first one.
  ASSERT_EQ(t.slot->calls.size(), 1u);
  EXPECT_FALSE(t.slot->calls[0].occupied);
  EXPECT_EQ(t.slot->calls[0].tab, 3);
}

TEST(DollTouch, ReleasedOverTheDrawerItCountsAsStoredAndKeepsItsLevel) {
  DollScene scene;
  TestDoll t = scene.AddDoll({.withDrawerSlot = true});  // a home slot: the drawer takes it
  t.doll->currentLevel = 2;
  t.doll->overCharacterDrawer = true;
  t.doll->OnTouchBegan();
  t.doll->OnTouchEnded();
  EXPECT_TRUE(t.doll->isInCD);
  // A release outside the drawer takes the active scene's index as the level; a stored doll keeps
  // the one it had.
  EXPECT_EQ(t.doll->currentLevel, 2);
}

TEST(DollTouch, AShopDollNeverReportsToADrawerSlot) {
  DollScene scene;
  TestDoll t = scene.AddDoll({.shopDoll = true, .withDrawerSlot = true});
  // The slot exists, but a shop doll is not linked to it, so neither touch call has anything to
  // report to.
  EXPECT_FALSE(t.doll->myCDSlot_Component);
  t.doll->OnTouchBegan();
  t.doll->OnTouchEnded();
  EXPECT_TRUE(t.slot->calls.empty());
}

TEST(DollStart, TheBodyGetsTheDollsCostume) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  // Set before the first step, in which the body takes the costume over.
  t.doll->currentCostume = 4;
  scene.Steps(1);
  EXPECT_EQ(t.bodyPart->currentOutfitIndex, 4);
}

TEST(DollPaws, HeldPropStatusFollowsThePaw) {
  DollScene scene;
  Doll_Controller& d = *scene.AddDoll().doll;
  // Paw 0 is the right one and 1 the left; the flags that follow say whether it holds a prop and
  // whether that prop is unbought. Other numbers change nothing.
  d.UpdateHeldPropStatus(0, true, true);
  d.UpdateHeldPropStatus(1, true, false);
  EXPECT_TRUE(d.holdingPropInRightPaw && d.unpurchasedPropInRightPaw);
  EXPECT_TRUE(d.holdingPropInLeftPaw);
  EXPECT_FALSE(d.unpurchasedPropInLeftPaw);
  d.UpdateHeldPropStatus(2, false, false);  // no such paw
  EXPECT_TRUE(d.holdingPropInRightPaw);
  d.UpdateHeldPropStatus(0, false, false);
  EXPECT_FALSE(d.holdingPropInRightPaw || d.unpurchasedPropInRightPaw);
  EXPECT_TRUE(d.holdingPropInLeftPaw);
}

TEST(DollColours, FurAndFaceColours) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.doll->dollColour = {0.5f, 0.5f, 0.5f, 1};
  const dh::Color green{0, 1, 0, 1};
  t.doll->ChangeFurColour(green);
  EXPECT_EQ(t.HeadTint(), green);
  EXPECT_EQ(t.FurTint(), green);
  // The fur colour tints the sprites and leaves dollColour alone, which is the colour
  // ChangeFaceColourBack returns to: grey here, not the green set before.
  EXPECT_EQ(t.doll->dollColour, (dh::Color{0.5f, 0.5f, 0.5f, 1}));
  t.doll->ChangeFaceColour({1, 0, 0, 1});
  EXPECT_EQ(t.HeadTint(), (dh::Color{1, 0, 0, 1}));
  t.doll->ChangeFaceColourBack();
  EXPECT_EQ(t.HeadTint(), t.doll->dollColour);
}

TEST(DollMoves, MoveDollReachesTheTargetWhenTheTimeIsUp) {
  DollScene scene;
  TestDoll t = scene.AddDoll({.position = {0, 0, 0}});
  t.doll->StartRoutine(t.doll->MoveDoll({0, 0, 0}, {10, 0, -35}, 0.5f, true, 0.8f));
  scene.world.Frames(15, 1.0 / 60);  // 0.25 s
  // Half of the 0.5 s has passed, so x is near 5. One frame moves the doll 10 / 30 = 0.33, and the
  // tolerance allows for being one frame off.
  EXPECT_NEAR(t.Position().x, 5, 0.4f);
  const float midScale = t.doll->transform().LocalScale().x;
  EXPECT_LT(midScale, 1.0f);
  EXPECT_GT(midScale, 0.8f);
  // 35 frames make about 0.58 s, past the end, and the doll must stand exactly on the target
  // without overshooting.
  scene.world.Frames(20, 1.0 / 60);
  EXPECT_EQ(t.Position(), (dh::Vec3{10, 0, -35}));
}

TEST(DollMoves, MoveDollOverNoTimeArrivesAtOnce) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.doll->StartRoutine(t.doll->MoveDoll({0, 0, 0}, {3, 4, 5}, 0, false, 1));
  // No frame has run: StartRoutine carries the routine up to its first wait, and with a time of 0
  // the doll arrives before one.
  EXPECT_EQ(t.Position(), (dh::Vec3{3, 4, 5}));
}

}  // namespace
}  // namespace dolltest
