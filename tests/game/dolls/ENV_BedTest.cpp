// A bed's own operations on its play-state record, and what a freshly loaded bed learns from it.
#include "game/dolls/ENV_Bed.h"

#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "game/dolls/PERSIST_DOLLS.h"

namespace dolltest {
namespace {

// A play state, bed 3 and five listed dolls whose dollID equals their index, so a recorded number
// n should lead to contacts[n].
class EnvBed : public testing::Test {
 protected:
  EnvBed() {
    dh::GameObject* list = scene.world.CreateObject("Dolls");
    dolls = list->AddComponent<PERSIST_DOLLS>();
    for (int i = 0; i < 5; ++i) {
      // The dolls stand at x -10 to -18, well away from the bed at 0, so none of them touches its
      // trigger by accident.
      TestDoll t = scene.AddDoll({.position = {-10.0f - 2 * i, 0, -11}});
      t.doll->dollID = i;
      dolls->allDolls.push_back(&t.doll->gameObject());
      contacts.push_back(t.seatContact);
    }
    scene.world.Awaken(list);
  }
  void SceneLoaded() { scene.world.Scenes().sceneLoaded.Raise(3); }

  // Must stay the first member: the initialisers of state and bed below use it, and members are
  // built in declaration order.
  DollScene scene;
  PERSISTENCE* state = scene.AddPlayState();
  PERSIST_DOLLS* dolls = nullptr;
  std::vector<dh::GameObject*> contacts;
  ENV_Bed* bed = scene.AddBed(3, {0, 0, 0}, {0, 0.2f});
};

TEST_F(EnvBed, EnabledItStoresItselfInItsRecord) {
  EXPECT_EQ(state->transformBed03.Get(), &bed->gameObject());
}

TEST_F(EnvBed, ALoadedSceneWithBed3RecordedForDoll4PointsTheBedAtDoll4) {
  state->isOccupiedBed03 = true;
  state->dollInBed03 = 4;
  SceneLoaded();
  EXPECT_TRUE(bed->isOccupied);
  // The bed refers to the doll's seat contact, not to the doll object in the list.
  EXPECT_EQ(bed->dollInBed.Get(), contacts[4]);
}

TEST_F(EnvBed, ARecordNamingNoDollOfTheListLeavesTheBedFree) {
  state->isOccupiedBed03 = true;
  // The listed IDs run from 0 to 4, so 9 finds no doll and the bed logs it once.
  state->dollInBed03 = 9;
  SceneLoaded();
  EXPECT_FALSE(bed->isOccupied);
  EXPECT_EQ(bed->dollInBed.Get(), nullptr);
  EXPECT_EQ(scene.LogCount("Problem inside ENV_Bed > ReconnectDollWithBed"), 1);
}

TEST_F(EnvBed, ConnectingAndDisconnectingKeepTheRecord) {
  bed->ConnectDollWithBed(2);
  EXPECT_TRUE(state->isOccupiedBed03);
  EXPECT_EQ(state->dollInBed03, 2);
  bed->isOccupied = true;
  bed->DisconnectSpecificDollFromBed(1);  // another doll's record stays
  EXPECT_TRUE(state->isOccupiedBed03 && bed->isOccupied);
  bed->DisconnectSpecificDollFromBed(2);
  EXPECT_FALSE(state->isOccupiedBed03 || bed->isOccupied);
  // Clearing resets the number to 0, which is also the first doll's ID, so only isOccupiedBed03
  // tells whether the record is in use.
  EXPECT_EQ(state->dollInBed03, 0);
  bed->ConnectDollWithBed(2);
  bed->DisconnectDollFromBed();
  EXPECT_FALSE(state->isOccupiedBed03);
}

TEST_F(EnvBed, ABedNumberOutsideTheRecordsTouchesNoRecord) {
  bed->bedNumber = 10;
  bed->isOccupied = true;
  bed->ConnectDollWithBed(2);
  bed->DisconnectDollFromBed();
  // The bed's own flag is cleared even though number 10 has no record; the records run from 1 to
  // 9.
  EXPECT_FALSE(bed->isOccupied);
  bed->DisconnectSpecificDollFromBed(2);
  SceneLoaded();
  EXPECT_EQ(scene.LogCount("Problem inside ENV_Bed > DisconnectSpecificDollFromBed"), 1);
  EXPECT_EQ(scene.LogCount("Problem inside ENV_Bed > OnLevelFinishedLoading"), 1);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(state->Bed(n)->isOccupied) << n;
}

TEST_F(EnvBed, TheSleeperLeavingTheTriggerFreesTheBedButNotTheRecord) {
  TestDoll t = scene.AddDoll({.position = {0, 0.6f, -10}});
  // Lets the contact with the bed begin, so that moving the doll to x 20 ends it.
  scene.Steps(1);
  bed->isOccupied = true;
  bed->dollInBed = t.seatContact;
  state->isOccupiedBed03 = true;
  t.doll->transform().SetPosition({20, 0, -10});
  scene.Steps(1);
  EXPECT_FALSE(bed->isOccupied);
  EXPECT_TRUE(state->isOccupiedBed03);
}

}  // namespace
}  // namespace dolltest
