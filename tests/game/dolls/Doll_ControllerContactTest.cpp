// What a doll records from the trigger contacts it meets: seats, beds, the drawer, masks, the
// screen edges and the Halloween laser.
#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "game/dolls/ENV_FloorMask.h"
#include "game/dolls/ENV_Seat.h"
#include "game/state/PERSISTENCE.h"

namespace dolltest {
namespace {

// Places trigger areas in a scene, moves one doll in and out of them and reads the doll's fields
// after a physics step, so the contacts come from the simulation and not from direct calls to the
// doll. Contacts are reported while the scene steps, which is why a move and its step go together
// in MoveDollTo. Some areas overlap or hold more than one of the doll's colliders, to show which
// contact sets a field and which one clears it.
class DollContacts : public testing::Test {
 protected:
  void SetUp() override { t = scene.AddDoll({.position = {0, 0, 0}}); }

  void MoveDollTo(dh::Vec3 p) {
    t.doll->transform().SetPosition(p);
    scene.Steps(1);
  }

  // The collider and the car fields are filled in before Awaken, so the seat wakes up complete.
  // Its trigger is 2 by 2 around the position: a seat at x 10 reaches from 9 to 11.
  dh::GameObject* AddSeat(dh::Vec3 position, bool carSeat, int number) {
    dh::GameObject* seat = scene.world.CreateObject("Seat");
    seat->tag = "Chair";
    seat->transform.SetPosition(position);
    auto* box = seat->AddComponent<dh::BoxCollider2D>();
    box->size = {2, 2};
    box->isTrigger = true;
    auto* env = seat->AddComponent<ENV_Seat>();
    env->isCarSeat = carSeat;
    env->carSeatNumber = number;
    scene.world.Awaken(seat);
    return seat;
  }

  // Declared before the doll so that it is built first and destroyed last; t refers to objects
  // that live in this scene.
  DollScene scene;
  TestDoll t;
};

TEST_F(DollContacts, ACarSeatIsRecordedAndLeavingAnySeatClearsIt) {
  dh::GameObject* car = AddSeat({10, 0, 0}, true, 5);
  dh::GameObject* chair = AddSeat({11, 0, 0}, false, 0);
  MoveDollTo({9.2f, 0, 0});  // on the car seat only
  EXPECT_TRUE(t.doll->OnChair);
  EXPECT_TRUE(t.doll->inCar);
  EXPECT_EQ(t.doll->carSeatNumber, 5);
  EXPECT_EQ(t.doll->ChairTransform.Get(), car);

  // x 11 is the car seat's right edge, so part of the doll still touches it, while the chair,
  // spanning 10 to 12, is newly entered and takes over ChairTransform.
  MoveDollTo({11, 0, 0});  // still inside both seats' areas (each 2 wide)
  ASSERT_EQ(t.doll->ChairTransform.Get(), chair);
  MoveDollTo({11.9f, 0, 0});  // leaves the car seat, still on the chair
  // Leaving one seat clears the seat flags and the number although the doll is still inside the
  // chair's trigger; staying there does not set them again.
  EXPECT_FALSE(t.doll->OnChair);
  EXPECT_FALSE(t.doll->inCar);
  EXPECT_EQ(t.doll->carSeatNumber, 0);
  EXPECT_EQ(t.doll->ChairTransform.Get(), chair) << "the last seat entered is kept";
}

TEST_F(DollContacts, ABedIsRememberedAfterLeavingIt) {
  dh::GameObject* bed = scene.AddArea("Bed", {5, 0, 0}, {2, 2});
  MoveDollTo({5, 0, 0});
  EXPECT_TRUE(t.doll->OnBed);
  EXPECT_EQ(t.doll->BedTransform.Get(), bed);
  MoveDollTo({20, 0, 0});
  // BedTransform names the last bed touched, so OnBed is what tells whether the doll is on it now.
  EXPECT_FALSE(t.doll->OnBed);
  EXPECT_EQ(t.doll->BedTransform.Get(), bed);
}

TEST_F(DollContacts, TheDrawerAreaCountsForALooseOrHeldDoll) {
  scene.AddArea("CharacterDrawer", {0, -8, 0}, {4, 2});
  dh::GameObject* slot = scene.world.CreateObject("Slot");
  scene.world.Awaken(slot);

  t.doll->gameObject().SetParent(slot, true);
  MoveDollTo({0, -8, 0});
  EXPECT_FALSE(t.doll->overCharacterDrawer) << "a doll inside a slot that is not held";
  // Out of the area again, so that the next visit starts a new contact with isSelected already
  // set.
  MoveDollTo({0, 8, 0});

  t.doll->isSelected = true;
  MoveDollTo({0, -8, 0});
  EXPECT_TRUE(t.doll->overCharacterDrawer);
  MoveDollTo({0, 8, 0});
  EXPECT_FALSE(t.doll->overCharacterDrawer);
  EXPECT_EQ(t.doll->gameObject().Parent(), nullptr) << "leaving the drawer detaches the doll";
}

TEST_F(DollContacts, DollMaskAndFloorMask) {
  dh::GameObject* mask = scene.AddArea("DollMask", {5, 0, 0}, {2, 2});
  MoveDollTo({5, 0, 0});
  EXPECT_TRUE(t.doll->overMask);
  MoveDollTo({20, 0, 0});
  EXPECT_FALSE(t.doll->overMask);
  scene.world.Destroy(mask);

  // No special tag marks this area: the ENV_FloorMask component is what makes it a floor mask.
  dh::GameObject* floorMask = scene.AddArea("Untagged", {-5, 0, 0}, {2, 2});
  floorMask->AddComponent<ENV_FloorMask>();
  MoveDollTo({-5, 0, 0});
  EXPECT_TRUE(t.doll->isOverFloorMask);
  MoveDollTo({-20, 0, 0});
  EXPECT_FALSE(t.doll->isOverFloorMask);
}

TEST_F(DollContacts, ADollStaysOverAFloorMaskUntilItsLastColliderLeaves) {
  dh::GameObject* floorMask = scene.AddArea("Untagged", {0, 0, 0}, {4, 2});
  floorMask->AddComponent<ENV_FloorMask>();
  MoveDollTo({0, 0, 0});  // body and feet inside
  ASSERT_TRUE(t.doll->isOverFloorMask);
  MoveDollTo({0, 1.5f, 0});  // the feet (0.9 below) are still inside, the body's top is out
  EXPECT_TRUE(t.doll->isOverFloorMask);
  // The mask covers y -1 to 1, and the feet are now at -1.5 - 0.9 = -2.4. A flag cleared by the
  // first collider to leave would already be false here.
  MoveDollTo({0, -1.5f, 0});  // the feet have left, the body is still partly inside
  EXPECT_TRUE(t.doll->isOverFloorMask);
  MoveDollTo({0, -5, 0});
  EXPECT_FALSE(t.doll->isOverFloorMask);
}

TEST_F(DollContacts, AFloorMaskIgnoresWhatIsNotADoll) {
  dh::GameObject* floorMask = scene.AddArea("Untagged", {-5, 0, 0}, {2, 2});
  floorMask->AddComponent<ENV_FloorMask>();
  dh::GameObject* other = scene.world.CreateObject("Box");
  other->transform.SetPosition({-5, 0, 0});
  other->AddComponent<dh::Rigidbody2D>()->isKinematic = true;
  other->AddComponent<dh::BoxCollider2D>()->isTrigger = true;
  scene.world.Awaken(other);
  scene.Steps(2);
  EXPECT_FALSE(t.doll->isOverFloorMask);
}

TEST_F(DollContacts, AHeldDollAtAnEdgeMovesTheCameraOneStepPerPhysicsStep) {
  int right = 0, left = 0;
  Doll_Controller::MoveCameraRight->Subscribe([&] { ++right; });
  Doll_Controller::MoveCameraLeft->Subscribe([&] { ++left; });
  // Both the doll's main collider and its foot lie inside the edge area.
  scene.AddArea("RightEdge", {10, 0, 0}, {2, 10});
  MoveDollTo({10, 0, 0});
  scene.Steps(3);
  EXPECT_EQ(right, 0) << "a doll that is not held does not scroll";

  // The sorting layer is what marks the doll as held here; isSelected is not touched. The doll is
  // already inside the edge area, so staying in contact is enough to scroll.
  t.group->sortingLayerName = "Selected";
  right = 0;
  scene.Steps(4);
  // Four steps give four events, not eight, although two of the doll's colliders are in the area.
  EXPECT_EQ(right, 4);
  EXPECT_EQ(left, 0);
}

TEST_F(DollContacts, TheLaserGivesTheNextFurColour) {
  dh::GameObject* stateObject = scene.world.CreateObject("PlayState");
  PERSISTENCE* state = stateObject->AddComponent<PERSISTENCE>();
  state->furColours = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  scene.world.Awaken(stateObject);
  dh::GameObject* laser = scene.AddArea("HalloweenLaser", {5, 0, 0}, {1, 4});
  // The laser's colour is a zero-based index into furColours, so 1 picks the second entry, blue.
  laser->AddComponent<FixedLaser>()->colour = 1;

  MoveDollTo({5, 0, 0});
  EXPECT_EQ(t.doll->nextDollColour, 1);
  EXPECT_EQ(t.HeadTint(), (dh::Color{0, 0, 1, 1}));
  EXPECT_EQ(t.FurTint(), (dh::Color{0, 0, 1, 1}));
}

TEST_F(DollContacts, ALaserColourOutsideTheListLeavesTheFur) {
  dh::GameObject* stateObject = scene.world.CreateObject("PlayState");
  stateObject->AddComponent<PERSISTENCE>()->furColours = {{1, 0, 0, 1}};
  scene.world.Awaken(stateObject);
  dh::GameObject* laser = scene.AddArea("HalloweenLaser", {5, 0, 0}, {1, 4});
  // Index 4 lies past the end of a list of one colour, so there is no tint to apply.
  laser->AddComponent<FixedLaser>()->colour = 4;
  const dh::Color before = t.HeadTint();
  MoveDollTo({5, 0, 0});
  EXPECT_EQ(t.HeadTint(), before);
}

}  // namespace
}  // namespace dolltest
