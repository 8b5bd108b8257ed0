// A doll's face: glasses and a beard placed when the doll is made, lying down with a sleeper, and
// forgotten once they leave the face.
#include "game/dolls/Doll_Face.h"

#include <gtest/gtest.h>

#include "DollHookFakes.h"
#include "DollTestScene.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

// Pairs the object that goes into one of the face's slots with the fake component on it, so a test
// can fill the slot through one pointer and read what the face did through the other.
struct Worn {
  dh::GameObject* object;
  FakeAccessory* accessory;
};

// Both accessories get the same "Accessory" tag and the same place; only the name set here tells
// them apart.
Worn AddAccessory(DollScene& scene, const char* name) {
  dh::GameObject* object = scene.AddArea("Accessory", {0, 0.5f, 0}, {0.2f, 0.2f});
  object->name = name;
  auto* accessory = object->AddComponent<FakeAccessory>();
  return {object, accessory};
}

TEST(DollFace, GlassesAndBeardWornFromTheStartArePlacedAndTheFaceKnowsItsSpecies) {
  DollScene scene;
  Worn glasses = AddAccessory(scene, "Glasses");
  Worn beard = AddAccessory(scene, "Beard");
  dh::GameObject* doll = scene.world.CreateObject("Doll");
  // The species is set on the parent doll alone; the face has to pick it up from there when it is
  // woken.
  doll->AddComponent<Doll_Controller>()->thisDoll = Doll_Controller::species::kitten;
  auto* face = scene.world.CreateObject("Face", doll)->AddComponent<Doll_Face>();
  face->isWearingGlasses = true;
  face->glassesOnHead = glasses.object;
  face->beardOnHead = beard.object;  // not worn: not placed
  // Waking comes last because the face places what it already wears at that moment. The beard
  // fills its slot but isWearingBeard was not set, so its count stays 0: the flag decides, not the
  // slot.
  scene.world.Awaken(doll);
  EXPECT_EQ(face->dollSpecies, Doll_Controller::species::kitten);
  EXPECT_EQ(glasses.accessory->positioned, 1);
  EXPECT_EQ(beard.accessory->positioned, 0);
}

TEST(DollFace, WornAccessoriesLieDownWithTheSleeperAndGetUpWithIt) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  Worn glasses = AddAccessory(scene, "Glasses");
  Worn beard = AddAccessory(scene, "Beard");
  t.face->isWearingGlasses = t.face->isWearingBeard = true;
  t.face->glassesOnHead = glasses.object;
  t.face->beardOnHead = beard.object;

  t.face->SleepyTime(true, 0);
  EXPECT_TRUE(t.face->dollIsSleeping);
  EXPECT_EQ(t.face->directionDollIsSleeping, 0);
  // The list holds copies of the two pairs, but their pointers still lead to the same fakes.
  for (const Worn& w : {glasses, beard}) {
    EXPECT_TRUE(w.accessory->isRotated);
    EXPECT_EQ(w.accessory->accessoryDirection, 0);
  }
  t.face->SleepyTime(false, 1);
  EXPECT_FALSE(t.face->dollIsSleeping);
  for (const Worn& w : {glasses, beard}) EXPECT_FALSE(w.accessory->isRotated);
}

TEST(DollFace, AnAccessoryLeavingTheFaceIsNoLongerWorn) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  // The face needs a trigger of its own here, since the accessories are forgotten through the end
  // of a contact.
  gametest::AddTriggerBox(t.face->gameObject(), {1, 1});
  Worn glasses = AddAccessory(scene, "Glasses");
  Worn beard = AddAccessory(scene, "Beard");
  t.face->isWearingGlasses = t.face->isWearingBeard = true;
  t.face->glassesOnHead = glasses.object;
  t.face->beardOnHead = beard.object;
  // This step lets the contacts begin while everything overlaps; without it, moving the glasses
  // away would end no contact.
  scene.Steps(1);
  glasses.object->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.face->isWearingGlasses);
  EXPECT_EQ(t.face->glassesOnHead.Get(), nullptr);
  // The beard has not moved, so one accessory leaving must clear its own slot and flag only.
  EXPECT_TRUE(t.face->isWearingBeard);
  beard.object->transform.SetPosition({30, 0, 0});
  scene.Steps(1);
  EXPECT_FALSE(t.face->isWearingBeard);
}

TEST(DollFace, ANecklaceWornBelowTheFaceStaysWornUntilItIsTakenOff) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  gametest::AddTriggerBox(t.face->gameObject(), {1, 1});
  Worn necklace = AddAccessory(scene, "Necklace");
  necklace.object->AddComponent<dh::Rigidbody2D>()->isKinematic = true;  // as a worn prop's body is
  t.face->isWearingBeard = true;
  t.face->beardOnHead = necklace.object;
  // Being a child of the face is what sets this case apart from the loose accessories above: its
  // contact ends in the same way, yet it stays worn. It sits in the beard slot, so that slot's
  // flag and reference are the ones checked.
  necklace.object->SetParent(&t.face->gameObject(), true);
  scene.Steps(1);
  necklace.object->transform.SetPosition({30, 0, 0});  // hung far below the face's trigger
  scene.Steps(1);
  EXPECT_TRUE(t.face->isWearingBeard);
  EXPECT_EQ(t.face->beardOnHead.Get(), necklace.object);
}

}  // namespace
}  // namespace dolltest
