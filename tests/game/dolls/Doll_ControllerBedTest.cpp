// Dolls let go over beds: the glide into bed, the sleeping look, waking when picked up, and the bed
// records of the play state, also where a bed or the doll's old record has gone astray.
#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "engine/media/Animator.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;
using Direction = ENV_Bed::bedDirection;

constexpr int kGlideSteps = 12;  // 0.24 s of 0.02 s frames: past the 0.2 s glide

class DollBeds : public testing::Test {
 protected:
  DollBeds() {
    scene.AddFloor(3, Mask::Both, {0, -3, 0}, {60, 0.4f});
    a.doll->dollID = 4;
    b.doll->dollID = 5;
    scene.Steps(1);
  }
  void PutToBed(TestDoll& t, const ENV_Bed* bed) {
    scene.Carry(t, bed->transform().Position() + dh::Vec3{0, 0, -3});
    scene.Steps(kGlideSteps);
  }
  bool Asleep(const TestDoll& t) const {
    return t.doll->dollIsSleeping && !t.bodyPart->gameObject().ActiveSelf() &&
           !t.leftArm->gameObject().ActiveSelf() && !t.rightArm->gameObject().ActiveSelf() &&
           t.blanket->ActiveSelf() && TestDoll::Shows(t.head->leftEye.Get()) == "closed eye" &&
           t.head->dollIsSleeping && t.face->dollIsSleeping;
  }
  bool AwakeAndUpright(const TestDoll& t) const {
    return !t.doll->dollIsSleeping && t.doll->transform().Rotation() == 0 &&
           t.bodyPart->gameObject().ActiveSelf() && t.leftArm->gameObject().ActiveSelf() &&
           !t.blanket->ActiveSelf() && TestDoll::Shows(t.head->leftEye.Get()) == "open eye" &&
           !t.head->dollIsSleeping && !t.face->dollIsSleeping;
  }

  DollScene scene;
  PERSISTENCE* state = scene.AddPlayState();
  ENV_Bed* bed2 = scene.AddBed(2, {0, 0, 0}, {0.2f, 0.3f}, Direction::right, ENV_Bed::blanketColour::green);
  ENV_Bed* bed5 = scene.AddBed(5, {8, 0, 0}, {8.2f, 0.3f}, Direction::left, ENV_Bed::blanketColour::lilac);
  TestDoll a = scene.AddDoll({.position = {-6, -2.1f, -13}});
  TestDoll b = scene.AddDoll({.position = {-9, -2.1f, -13}});
};

struct FacingCase {
  const char* name;
  Direction direction;
  float rotation;
  bool flipped;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const FacingCase& c, std::ostream* os) {
  *os << c.name;
}

class DollBedFacing : public DollBeds, public testing::WithParamInterface<FacingCase> {};

TEST_P(DollBedFacing, TheSleeperLiesTurnedTheBedsWayUnderItsBlanket) {
  const FacingCase& c = GetParam();
  bed2->thisBedDirection = c.direction;
  PutToBed(a, bed2);
  EXPECT_TRUE(Asleep(a));
  EXPECT_FLOAT_EQ(a.doll->transform().Rotation(), c.rotation);
  EXPECT_EQ(a.Position(), (dh::Vec3{0.2f, 0.3f, -10}));
  const auto* blanket = a.blanket->GetComponent<dh::SpriteRenderer>();
  EXPECT_EQ(TestDoll::Shows(blanket), "green blanket");
  EXPECT_EQ(blanket->flipY, c.flipped);
  EXPECT_EQ(a.Layer(), "HiddenDoll");
  EXPECT_EQ(a.group->sortingOrder, bed2->OrderInBed);
  EXPECT_FALSE(a.head->myAnimator->enabled());
  EXPECT_EQ(a.face->directionDollIsSleeping, static_cast<int>(c.direction));
  EXPECT_TRUE(a.doll->myCollider2D->enabled());
  EXPECT_EQ(a.persistence->lastPosition, a.Position());
  EXPECT_EQ(a.persistence->lastSortingLayer, "HiddenDoll");
  EXPECT_TRUE(bed2->isOccupied);
  EXPECT_EQ(bed2->dollInBed.Get(), a.seatContact);
  EXPECT_TRUE(state->isOccupiedBed02);
  EXPECT_EQ(state->dollInBed02, 4);
  EXPECT_EQ(a.doll->myBedNumber, 2);

  // Picked up, it wakes and turns back; dropped on the floor it stands there.
  scene.Carry(a, {-6, -2.1f, -3});
  EXPECT_TRUE(AwakeAndUpright(a));
  EXPECT_TRUE(a.head->myAnimator->enabled());
  EXPECT_FALSE(bed2->isOccupied);
  EXPECT_EQ(bed2->dollInBed.Get(), nullptr);
  EXPECT_FALSE(state->isOccupiedBed02);
  EXPECT_EQ(state->dollInBed02, 0);
  EXPECT_EQ(a.Layer(), "Floor03");
}

INSTANTIATE_TEST_SUITE_P(Beds, DollBedFacing,
                         testing::Values(FacingCase{"RightTurnsClockwiseAndFlipsTheBlanket", Direction::right,
                                                    -90, true},
                                         FacingCase{"LeftTurnsTheOtherWay", Direction::left, 90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DollBeds, OnTheWayIntoBedTheDollTurnsPartlyWithItsColliderOff) {
  scene.Carry(a, {0, 0, -3});
  scene.Steps(4);
  const float r = a.doll->transform().Rotation();
  EXPECT_LT(r, -10);
  EXPECT_GT(r, -80);
  EXPECT_FALSE(a.doll->myCollider2D->enabled());
  EXPECT_FALSE(a.doll->dollIsSleeping);
}

TEST_F(DollBeds, FromBed2ToBed5Record2IsClearedAndRecord5HoldsTheDoll) {
  PutToBed(a, bed2);
  PutToBed(a, bed5);
  EXPECT_FALSE(state->isOccupiedBed02);
  EXPECT_EQ(state->dollInBed02, 0);
  EXPECT_TRUE(state->isOccupiedBed05);
  EXPECT_EQ(state->dollInBed05, 4);
  EXPECT_FALSE(bed2->isOccupied);
  EXPECT_EQ(bed5->dollInBed.Get(), a.seatContact);
  EXPECT_TRUE(Asleep(a));
  EXPECT_FLOAT_EQ(a.doll->transform().Rotation(), 90);
}

// The doll's old record now names another doll: the next bed leaves that record alone.
TEST_F(DollBeds, TheNextBedClearsTheOldRecordOnlyWhileItNamesTheDoll) {
  a.doll->myBedNumber = 2;
  state->isOccupiedBed02 = true;
  state->dollInBed02 = 5;
  PutToBed(a, bed5);
  EXPECT_TRUE(state->isOccupiedBed02);
  EXPECT_EQ(state->dollInBed02, 5);
  EXPECT_EQ(state->dollInBed05, 4);
}

TEST_F(DollBeds, ASecondDollLetGoOnATakenBedStaysAwake) {
  PutToBed(a, bed2);
  PutToBed(b, bed2);
  EXPECT_FALSE(b.doll->dollIsSleeping);
  EXPECT_EQ(bed2->dollInBed.Get(), a.seatContact);
  EXPECT_EQ(state->dollInBed02, 4);
}

TEST_F(DollBeds, AWornCastKeepsTheRightArmHiddenThroughSleepAndWaking) {
  a.bodyPart->ChangeBodyOutfit(2);
  PutToBed(a, bed2);
  EXPECT_FALSE(a.rightArm->gameObject().ActiveSelf());
  scene.Carry(a, {-6, -2.1f, -3});
  EXPECT_FALSE(a.rightArm->gameObject().ActiveSelf());
  EXPECT_TRUE(a.leftArm->gameObject().ActiveSelf());
}

TEST_F(DollBeds, ADollHoldingAPropWhenItFellAsleepWakesWithTheArmBent) {
  a.rightArm->UpdateHoldingStatus(true);
  a.rightArm->BendArm(true);
  PutToBed(a, bed2);
  a.doll->OnTouchBegan();
  EXPECT_TRUE(a.rightArm->armIsBent);
  EXPECT_EQ(TestDoll::Shows(a.rightArm->mySpriteRenderer.Get()), "bent arm");
  EXPECT_FALSE(a.leftArm->armIsBent);
}

// A finger landing on the doll during the glide: the doll arrives and wakes at once, and no glide
// tucks it in inside the finger.
TEST_F(DollBeds, PickedUpWhileGlidingIntoBedItEndsUpAwakeInTheFinger) {
  scene.Carry(a, {0, 0, -3});
  scene.Steps(3);
  a.doll->OnTouchBegan();
  scene.Steps(kGlideSteps);
  EXPECT_TRUE(AwakeAndUpright(a));
  EXPECT_TRUE(a.doll->myCollider2D->enabled());
  EXPECT_TRUE(a.doll->isSelected);
  EXPECT_FALSE(bed2->isOccupied);
  EXPECT_FALSE(state->isOccupiedBed02);
}

// Its foot may cross a floor on the way into bed: standing there would leave it lying in bed drawn
// on the floor's layer, with the bed taken by a doll that is not in it.
TEST_F(DollBeds, AFloorMetWhileGlidingIntoBedLeavesTheDollGoingToBed) {
  scene.Carry(a, {0, 0, -3});
  scene.Steps(2);
  scene.AddFloor(6, Mask::Both, {0, 0, 0}, {4, 2});
  scene.Steps(1);
  EXPECT_EQ(a.Layer(), "HiddenDoll");
  scene.Steps(kGlideSteps);
  EXPECT_TRUE(Asleep(a));
  EXPECT_EQ(a.Position(), (dh::Vec3{0.2f, 0.3f, -10}));
  EXPECT_EQ(a.Layer(), "HiddenDoll");
  EXPECT_TRUE(bed2->isOccupied);
  EXPECT_EQ(state->dollInBed02, 4);
}

TEST_F(DollBeds, ASleepingDollStaysInBedWhenItsFootMeetsAFloor) {
  PutToBed(a, bed2);
  scene.AddFloor(6, Mask::Both, {0, 0, 0}, {4, 2});
  scene.Steps(2);
  EXPECT_EQ(a.Position(), (dh::Vec3{0.2f, 0.3f, -10}));
  EXPECT_EQ(a.Layer(), "HiddenDoll");
}

// The bed went with its scene: the doll still wakes, upright and without blanket, and its record
// goes.
TEST_F(DollBeds, ASleeperWhoseBedIsGoneStillWakesAndLeavesItsRecord) {
  PutToBed(a, bed2);
  scene.world.Destroy(&bed2->gameObject());
  scene.Steps(1);
  scene.Carry(a, {-6, -2.1f, -3});
  EXPECT_TRUE(AwakeAndUpright(a));
  EXPECT_FALSE(state->isOccupiedBed02);
  EXPECT_EQ(state->dollInBed02, 0);
}

// Stored in the drawer a sleeper is no longer asleep, yet its record still names it.
TEST_F(DollBeds, PickingUpADollThatIsNotAsleepFreesEveryRecordNamingIt) {
  state->isOccupiedBed03 = true;
  state->dollInBed03 = 4;
  state->isOccupiedBed07 = true;
  state->dollInBed07 = 5;
  a.doll->overCharacterDrawer = true;
  a.doll->OnBed = true;
  a.doll->OnTouchBegan();
  EXPECT_FALSE(a.doll->OnBed);
  EXPECT_FALSE(state->isOccupiedBed03);
  EXPECT_TRUE(state->isOccupiedBed07);
}

TEST_F(DollBeds, LetGoWithAStaleBedFromAnUnloadedSceneClearsItsRecord) {
  a.doll->OnTouchBegan();
  state->isOccupiedBed04 = true;  // as a bed of the old scene recorded it
  state->dollInBed04 = 4;
  a.doll->OnBed = true;
  a.doll->BedTransform = nullptr;
  a.doll->OnTouchEnded();
  EXPECT_FALSE(state->isOccupiedBed04);
}

TEST_F(DollBeds, ABedFacingNeitherWayLeavesTheDollHiddenWhereItWas) {
  bed2->thisBedDirection = static_cast<Direction>(7);
  scene.Carry(a, {0, 0, -3});
  scene.Steps(kGlideSteps);
  EXPECT_EQ(a.Position().xy(), (dh::Vec2{0, 0}));
  EXPECT_EQ(a.Layer(), "HiddenDoll");
  EXPECT_FALSE(a.doll->dollIsSleeping);
  EXPECT_EQ(state->dollInBed02, 4);
}

TEST_F(DollBeds, ABedNumberOutsideTheRecordsIsLoggedAndRecordsNothing) {
  bed5->bedNumber = 12;
  PutToBed(a, bed5);
  EXPECT_EQ(scene.LogCount("Problem inside Doll_Controller > PutDollToBed"), 1);
  EXPECT_TRUE(Asleep(a));
  EXPECT_EQ(a.doll->myBedNumber, 12);
  PutToBed(a, bed2);  // the old number is logged again before the new bed records the doll
  EXPECT_EQ(scene.LogCount("Problem inside Doll_Controller > PutDollToBed"), 2);
  EXPECT_EQ(state->dollInBed02, 4);
}

TEST_F(DollBeds, AfterALoadTheSleeperLooksAsleepInItsRecordedBedsOrder) {
  state->isOccupiedBed05 = true;
  state->dollInBed05 = 4;
  state->transformBed05 = &bed5->gameObject();
  a.doll->newBedDirection = 1;
  a.doll->newBlanketColour = 3;
  const dh::Vec3 placed = a.Position();
  a.doll->ResetDollInBed();
  EXPECT_TRUE(Asleep(a));
  EXPECT_EQ(a.group->sortingOrder, bed5->OrderInBed);
  EXPECT_FLOAT_EQ(a.doll->transform().Rotation(), -90);
  EXPECT_EQ(TestDoll::Shows(a.blanket->GetComponent<dh::SpriteRenderer>()), "blue blanket");
  EXPECT_EQ(a.Position(), placed) << "the carry-over places the doll";
}

TEST_F(DollBeds, ABlanketColourOutsideTheSevenLeavesTheBlanketAlone) {
  a.doll->newBlanketColour = 9;
  a.doll->ResetDollInBed();
  EXPECT_FALSE(a.blanket->ActiveSelf());
  EXPECT_TRUE(a.doll->dollIsSleeping);
}

TEST(DollBedStart, ADollThatStartsOverAFreeBedGoesToBed) {
  DollScene scene;
  PERSISTENCE* state = scene.AddPlayState();
  ENV_Bed* bed = scene.AddBed(1, {0, 0, 0}, {0, 0.2f});
  TestDoll t = scene.AddDoll({.position = {0, 0, -10}});
  t.doll->dollID = 2;
  t.doll->OnBed = true;
  t.doll->BedTransform = &bed->gameObject();
  scene.Steps(kGlideSteps);
  EXPECT_TRUE(t.doll->dollIsSleeping);
  EXPECT_EQ(state->dollInBed01, 2);
}

}  // namespace
}  // namespace dolltest
