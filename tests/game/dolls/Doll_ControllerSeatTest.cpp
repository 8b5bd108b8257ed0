// Dolls let go over seats and car seats: who sits, where, on which layer, and what the seats and
// the play state's car seats record.
#include <gtest/gtest.h>

#include "DollTestScene.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;

// A floor at y -3 under two seats side by side; dolls stand on the floor to start with.
class DollSeats : public testing::Test {
 protected:
  DollSeats() {
    scene.AddFloor(3, Mask::Both, {0, -3, 0}, {40, 0.4f});
    scene.Steps(1);
  }
  bool SitsOn(const TestDoll& t, const ENV_Seat* seat) const {
    return seat->isOccupied && seat->dollInChair.Get() == t.seatContact;
  }

  DollScene scene;
  PERSISTENCE* state = scene.AddPlayState();
  ENV_Seat* left = scene.AddSeat({0, 0, 0}, {0.1f, 0.2f});
  ENV_Seat* right = scene.AddSeat({1.2f, 0, 0}, {1.3f, 0.2f});
  TestDoll a = scene.AddDoll({.position = {-6, -2.1f, -13}, .withDrawerSlot = true});  // the drawer takes it
  TestDoll b = scene.AddDoll({.position = {-8, -2.1f, -13}});
};

TEST_F(DollSeats, ADollLetGoOverAFreeSeatSitsAtTheSeatsPlace) {
  scene.Carry(a, {0, 0, -3});
  EXPECT_EQ(a.Position(), (dh::Vec3{0.1f, 0.2f, -10}));
  EXPECT_EQ(a.Layer(), "Furniture");
  EXPECT_TRUE(a.body->isKinematic);
  EXPECT_TRUE(SitsOn(a, left));
  EXPECT_TRUE(a.bodyPart->isSitting);
  EXPECT_EQ(TestDoll::Shows(a.bodyPart->mySpriteRenderer.Get()), "fur sitting");
  EXPECT_EQ(a.persistence->lastPosition, a.Position());
  EXPECT_EQ(a.persistence->lastSortingLayer, "Furniture");
}

TEST_F(DollSeats, ASeatWithItsOwnLayerDrawsItsOccupantThere) {
  left->CustomLayer = true;
  left->CustomLayerName = "Floor07";
  scene.Carry(a, {0, 0, -3});
  EXPECT_EQ(a.Layer(), "Floor07");
}

TEST_F(DollSeats, TheSecondDollOnATakenSeatStaysWhereTheFloorCheckPutsIt) {
  scene.Carry(a, {0, 0, -3});
  scene.Carry(b, {0, 0, -3});
  EXPECT_TRUE(SitsOn(a, left));
  EXPECT_EQ(b.Layer(), "Selected") << "let go above the floor, it falls";
  for (int i = 0; i < 200 && !b.body->isKinematic; ++i) scene.Steps(1);
  EXPECT_EQ(b.Layer(), "Floor03");
  EXPECT_FALSE(b.bodyPart->isSitting);
  EXPECT_TRUE(SitsOn(a, left));
}

TEST_F(DollSeats, LiftedAndLetGoOnItsOwnSeatItSitsAgain) {
  scene.Carry(a, {0, 0, -3});
  scene.Carry(a, {0.05f, 0, -3});  // never out of the seat's trigger
  EXPECT_TRUE(SitsOn(a, left));
  EXPECT_EQ(a.Position(), (dh::Vec3{0.1f, 0.2f, -10}));
  EXPECT_TRUE(a.bodyPart->isSitting);
}

TEST_F(DollSeats, LetGoOverASeatAndTheDrawerTheDollTakesNoSeat) {
  scene.Carry(a, {0, 0, -3});
  scene.AddArea(std::string(Tag::kCharacterDrawer), {0, 0, 0}, {4, 4});
  scene.Carry(a, {0, 0, -3});
  EXPECT_TRUE(a.doll->isInCD);
  EXPECT_FALSE(left->isOccupied) << "the seat it had is given up too";
  EXPECT_EQ(left->dollInChair.Get(), nullptr);
}

// The first seat's trigger reaches only the doll's own box, never its seat contact, so the seat
// cannot free itself when the doll leaves; let go over a second, taken seat, the doll gives the
// first one up all the same.
TEST_F(DollSeats, LetGoOverAnotherTakenSeatTheDollGivesUpItsOwn) {
  ENV_Seat* first = scene.AddSeat({4, 1, 0}, {4, 0.5f}, {1, 0.2f});
  ENV_Seat* taken = scene.AddSeat({5.2f, 1, 0}, {5.2f, 0.5f}, {1, 0.2f});
  scene.Carry(b, {5.2f, 0.5f, -3});
  scene.Carry(a, {4, 0.5f, -3});
  ASSERT_TRUE(SitsOn(a, first));
  scene.Carry(a, {5.2f, 0.5f, -3});
  EXPECT_TRUE(SitsOn(b, taken));
  EXPECT_FALSE(first->isOccupied);
  EXPECT_EQ(first->dollInChair.Get(), nullptr);
}

TEST_F(DollSeats, ADollPushingTheTrolleyDoesNotSit) {
  a.doll->isPushingTrolley = true;
  scene.Carry(a, {0, 0, -3});
  EXPECT_FALSE(left->isOccupied);
  EXPECT_FALSE(a.bodyPart->isSitting);
}

TEST_F(DollSeats, LetGoElsewhereTheDollFreesTheSeatItStillHad) {
  left->isOccupied = true;
  left->dollInChair = a.seatContact;
  a.doll->CheckIfDollIsSeated(false, &left->gameObject());
  EXPECT_FALSE(left->isOccupied);
  EXPECT_EQ(left->dollInChair.Get(), nullptr);
}

// Let go across the gap between two seats, the doll sits on the seat it entered last and the
// other one no longer names it, so no doll is in two seats.
TEST_F(DollSeats, ADollSittingDownOnASecondSeatLeavesTheFirst) {
  scene.Carry(a, {0, 0, -3});
  scene.Carry(a, {0.6f, 0, -3});
  EXPECT_TRUE(SitsOn(a, right));
  EXPECT_FALSE(left->isOccupied);
  EXPECT_EQ(left->dollInChair.Get(), nullptr);
}

TEST_F(DollSeats, ASeatedDollStaysSeatedWhenItsFootMeetsAFloor) {
  scene.Carry(a, {0, 0, -3});
  scene.AddFloor(5, Mask::Both, {0, -0.5f, 0}, {4, 0.6f});
  scene.Steps(2);
  EXPECT_EQ(a.Position(), (dh::Vec3{0.1f, 0.2f, -10}));
  EXPECT_EQ(a.Layer(), "Furniture");
  EXPECT_TRUE(a.bodyPart->isSitting);
}

TEST_F(DollSeats, ACarSeatRecordsTheCarAndLeavingItClearsTheCarFlags) {
  right->isCarSeat = true;
  right->carSeatNumber = 5;
  scene.Carry(a, {1.3f, 0, -3});
  EXPECT_TRUE(a.doll->inCar);
  EXPECT_EQ(a.doll->carSeatNumber, 5);
  EXPECT_TRUE(SitsOn(a, right));
  scene.Carry(a, {-6, -2.1f, -3});
  EXPECT_FALSE(a.doll->inCar || a.doll->OnChair);
  EXPECT_EQ(a.doll->carSeatNumber, 0);
  EXPECT_FALSE(right->isOccupied);
}

TEST_F(DollSeats, OutOfTheCarTheFirstCarSeatNamingTheDollIsCleared) {
  a.doll->dollID = 7;
  state->dollInCarSeat02 = 7;
  state->dollInCarSeat05 = 7;
  state->dollInCarSeat03 = 4;
  a.doll->OnChair = a.doll->inCar = true;
  a.doll->carSeatNumber = 2;
  a.doll->RemoveDollFromCar();
  EXPECT_FALSE(a.doll->OnChair || a.doll->inCar);
  EXPECT_EQ(a.doll->carSeatNumber, 0);
  EXPECT_EQ(state->dollInCarSeat02, 0);
  EXPECT_EQ(state->dollInCarSeat05, 7);
  EXPECT_EQ(state->dollInCarSeat03, 4);
}

// The car of an unloaded scene is gone: let go anywhere, the doll is out of that car.
TEST_F(DollSeats, LetGoAfterItsCarIsGoneTheDollLeavesTheCarRecord) {
  a.doll->dollID = 3;
  state->dollInCarSeat04 = 3;
  a.doll->inCar = true;
  a.doll->carSeatNumber = 4;
  a.doll->ChairTransform = nullptr;
  scene.Carry(a, {-6, -2.1f, -3});
  EXPECT_FALSE(a.doll->inCar);
  EXPECT_EQ(state->dollInCarSeat04, 0);
}

}  // namespace
}  // namespace dolltest
