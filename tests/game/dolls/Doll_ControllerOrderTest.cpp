// Draw order among dolls: the doll that settled last is drawn in front; every other doll that is
// not asleep steps back by one order and, inside its floor band, by 0.01 in depth.
#include <gtest/gtest.h>

#include <vector>

#include "DollTestScene.h"
#include "game/state/PERSISTENCE.h"

namespace dolltest {
namespace {

class DollOrder : public testing::Test {
 protected:
  void AddDolls(int n) {
    for (int i = 0; i < n; ++i) dolls.push_back(scene.AddDoll({.position = {static_cast<float>(i), 0, 0}}));
  }

  /// Settles a doll on a level as if it had been carried there (depth -3) and let go.
  void Drop(TestDoll& t, int level) {
    t.doll->transform().SetPosition({t.Position().x, 4, -3});
    t.doll->collidingWithFloor = true;
    t.doll->FloorLayer = level;
    t.doll->floorVector = {0, 0, 0};
    t.doll->SetFloorLayer(0);
  }

  DollScene scene;
  std::vector<TestDoll> dolls;
};

TEST_F(DollOrder, DepthFollowsTheOrderWithFiveDolls) {
  AddDolls(5);
  ASSERT_EQ(*PERSISTENCE::dollCount, 5);
  Drop(dolls[0], 3);
  EXPECT_EQ(dolls[0].doll->myOrderInLayer, 5);
  EXPECT_NEAR(dolls[0].Position().z, -13.05f, 1e-5);

  Drop(dolls[1], 3);
  EXPECT_EQ(dolls[0].doll->myOrderInLayer, 4);
  EXPECT_EQ(dolls[0].group->sortingOrder, 4);
  EXPECT_EQ(dolls[0].doll->dollSavedState.myOrderInLayer, 4);
  EXPECT_NEAR(dolls[0].Position().z, -13.04f, 1e-5);
  EXPECT_NEAR(dolls[1].Position().z, -13.05f, 1e-5);
}

TEST_F(DollOrder, TheLastDollDroppedIsInFront) {
  AddDolls(2);
  TestDoll& a = dolls[0];
  TestDoll& b = dolls[1];
  Drop(a, 6);
  Drop(b, 6);
  EXPECT_GT(b.group->sortingOrder, a.group->sortingOrder);
  EXPECT_LT(b.Position().z, a.Position().z);
  Drop(a, 6);
  EXPECT_GT(a.group->sortingOrder, b.group->sortingOrder);
  EXPECT_LT(a.Position().z, b.Position().z);
}

TEST_F(DollOrder, OthersLoseOneNeverBelowZeroAndSleepersKeepTheirs) {
  AddDolls(6);
  const int before[] = {0, 0, 1, 3, 5, 2};
  for (int i = 0; i < 6; ++i) dolls[i].doll->myOrderInLayer = before[i];
  dolls[4].doll->dollIsSleeping = true;

  Drop(dolls[0], 2);

  const int after[] = {6, 0, 0, 2, 5, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dolls[i].doll->myOrderInLayer, after[i]) << "doll " << i;
}

TEST_F(DollOrder, StepBackKeepsDollsOutsideTheirFloorBand) {
  AddDolls(2);
  TestDoll& seated = dolls[0];
  seated.doll->FloorLayer = 3;
  seated.doll->myOrderInLayer = 2;
  seated.doll->transform().SetPosition({0, 0, -10});  // on a seat
  Drop(dolls[1], 3);
  EXPECT_EQ(seated.doll->myOrderInLayer, 1);
  EXPECT_FLOAT_EQ(seated.Position().z, -10);
}

TEST_F(DollOrder, DisabledDollsAreNotTold) {
  AddDolls(2);
  dolls[0].doll->myOrderInLayer = 4;
  dolls[0].doll->SetEnabled(false);
  Drop(dolls[1], 3);
  EXPECT_EQ(dolls[0].doll->myOrderInLayer, 4);
  dolls[0].doll->SetEnabled(true);
  Drop(dolls[1], 3);
  EXPECT_EQ(dolls[0].doll->myOrderInLayer, 3);
}

}  // namespace
}  // namespace dolltest
