// How a released doll settles on the floor its foot touches: sorting layer, height, depth, physics,
// and what it records, for every kind of floor level and doll state.
#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "engine/core/Log.h"
#include "game/state/PERSISTENCE.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;

// Puts a doll into the state it has on release above a floor, calls SetFloorLayer once and
// compares the result with a table row. A doll that settles is moved, given a layer and an order,
// and kept kinematic; one that falls keeps its place and layer but gets a moving body; an
// unchanged one keeps all three. What the doll reports to its parts and records is checked apart
// from that, since a falling doll may be recorded too. Two closing tests cover the conditions that
// stop the call early and the drawer's effect on the carry-over record.
enum class Outcome { Settles, Falls, Unchanged };

// The table fills these fields by position, so their order is part of every row; a new field
// belongs at the end with a default.
struct SettleCase {
  const char* name;
  int level;
  Mask mask;
  bool pushingTrolley;
  bool overFloorMask;
  bool overDollMask;
  Outcome outcome;
  const char* layer = "";  // for Settles
  float depthBase = 0;     // for Settles
  // 0.9 for a doll on its feet and 2.6 for one pushing the trolley, so over a floor at y 1 they
  // settle at 1.9 and 3.6.
  float height = 0;        // for Settles: above the floor object's y
  bool onStaircase = false;
  // Separate from the outcome: a trolley falling from a low floor is still recorded, while a floor
  // for props or a doll mask ends the call before anything is told.
  bool recorded = true;  // the body, head, face and carry-over record were told
  bool logged = false;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const SettleCase& c, std::ostream* os) {
  *os << c.name;
}

// Far from the settled height and depth, so a doll that was not moved cannot pass for one that
// was.
constexpr dh::Vec3 kReleasePoint{2, 5, -3};
constexpr float kFloorY = 1;

class SettleOnFloor : public testing::TestWithParam<SettleCase> {
 protected:
  void SetUp() override {
    t = scene.AddDoll();
    const SettleCase& c = GetParam();
    t.doll->transform().SetPosition(kReleasePoint);
    // No settled case expects this layer, so finding it afterwards shows that the layer was left
    // alone.
    t.group->sortingLayerName = "Selected";
    t.doll->collidingWithFloor = true;
    t.doll->FloorLayer = c.level;
    // The floor gives just the height. Its depth of -11 must not reach the doll, whose depth comes
    // from the level.
    t.doll->floorVector = {0, kFloorY, -11};
    t.doll->isPushingTrolley = c.pushingTrolley;
    t.doll->isOverFloorMask = c.overFloorMask;
    t.doll->overMask = c.overDollMask;
  }

  DollScene scene;
  TestDoll t;
};

TEST_P(SettleOnFloor, FollowsTheLevelAndTheDollsState) {
  const SettleCase& c = GetParam();
  t.doll->SetFloorLayer(static_cast<int>(c.mask));

  const dh::Vec3 p = t.Position();
  switch (c.outcome) {
    case Outcome::Settles:
      EXPECT_EQ(t.Layer(), c.layer);
      EXPECT_FLOAT_EQ(p.x, kReleasePoint.x);
      EXPECT_NEAR(p.y, kFloorY + c.height, 1e-5);
      // Each order brings the doll 0.01 nearer: level 5 has base -15, so with order 1 the depth is
      // -15.01.
      EXPECT_NEAR(p.z, c.depthBase - 0.01f, 1e-5) << "one doll created: order 1";
      EXPECT_TRUE(t.body->isKinematic);
      EXPECT_EQ(t.doll->myOrderInLayer, 1);
      EXPECT_EQ(t.group->sortingOrder, 1);
      break;
    case Outcome::Falls:
      EXPECT_FALSE(t.body->isKinematic);
      EXPECT_EQ(t.Layer(), "Selected");
      EXPECT_EQ(p, kReleasePoint);
      break;
    case Outcome::Unchanged:
      EXPECT_TRUE(t.body->isKinematic);
      EXPECT_EQ(t.Layer(), "Selected");
      EXPECT_EQ(p, kReleasePoint);
      break;
  }
  EXPECT_EQ(t.doll->isOnStaircase, c.onStaircase);
  EXPECT_EQ(scene.world.GetLog().Contains("Doll_Controller Switch error !!"), c.logged);

  EXPECT_EQ(t.bodyPart->isStandingOnFloor, c.recorded);
  // A doll turned away early has told its parts nothing, so there are no records to compare.
  if (!c.recorded) return;
  EXPECT_FLOAT_EQ(t.bodyPart->floorYposition, p.y);
  // The records follow the doll's present state, so for a doll that falls they hold the release
  // point and the layer Selected.
  EXPECT_EQ(t.head->dollSortingGroup, t.Layer());
  EXPECT_EQ(t.face->dollSortingGroup, t.Layer());
  EXPECT_EQ(t.doll->dollSavedState.position, p);
  EXPECT_EQ(t.doll->dollSavedState.sortingLayerName, t.Layer());
  EXPECT_EQ(t.doll->dollSavedState.myOrderInLayer, t.doll->myOrderInLayer);
  EXPECT_EQ(t.persistence->lastPosition, p);
  EXPECT_EQ(t.persistence->lastSortingLayer, t.Layer());
}

// In the rows for levels 5, 12 and 36 the depth base is -10 minus the level, so level 12 gives
// -22; 0, 37 and 40 lie outside the floors and are logged. Staircase levels have their own layers
// and bases: 52 and 55 share Staircase02, but 55 also sets isOnStaircase. A floor mask blocks 51
// and 54, and the trolley blocks 56, without making the doll fall.
const SettleCase kSettleCases[] = {
    {"Floor05", 5, Mask::Both, false, false, false, Outcome::Settles, "Floor05", -15, 0.9f},
    {"DollsOnlyFloor", 5, Mask::Doll, false, false, false, Outcome::Settles, "Floor05", -15, 0.9f},
    {"TopFloor36", 36, Mask::Both, false, false, false, Outcome::Settles, "Floor36", -46, 0.9f},
    {"TrolleyOnUpperFloor", 12, Mask::Both, true, false, false, Outcome::Settles, "Floor12", -22, 2.6f},
    {"TrolleyOnLowerFloorFalls", 4, Mask::Both, true, false, false, Outcome::Falls},
    {"TrolleyOverFloorMaskFalls", 12, Mask::Both, true, true, false, Outcome::Falls},
    {"UpperFloorOverFloorMask", 12, Mask::Both, false, true, false, Outcome::Settles, "Floor12", -22, 0.9f},
    {"Staircase52", 52, Mask::Both, false, false, false, Outcome::Settles, "Staircase02", -9, 0.9f},
    {"Staircase55CrossesFloors", 55, Mask::Both, false, false, false, Outcome::Settles, "Staircase02", -9,
     0.9f, true},
    {"Staircase53WithTrolley", 53, Mask::Both, true, false, false, Outcome::Settles, "Staircase03", -10,
     2.6f},
    {"Staircase51OverFloorMask", 51, Mask::Both, false, true, false, Outcome::Unchanged},
    {"Staircase54OverFloorMask", 54, Mask::Both, false, true, false, Outcome::Unchanged},
    {"Staircase56WithTrolley", 56, Mask::Both, true, false, false, Outcome::Unchanged},
    {"HiddenDoll", -2, Mask::Both, false, false, false, Outcome::Settles, "HiddenDoll", -8, 0.9f},
    {"Level0Logged", 0, Mask::Both, false, false, false, Outcome::Unchanged, "", 0, 0, false, true, true},
    {"Level40Logged", 40, Mask::Both, false, false, false, Outcome::Unchanged, "", 0, 0, false, true, true},
    {"LevelMinus1Logged", -1, Mask::Both, false, false, false, Outcome::Unchanged, "", 0, 0, false, true,
     true},
    {"Level37Logged", 37, Mask::Both, false, false, false, Outcome::Unchanged, "", 0, 0, false, true, true},
    {"PropsOnlyFloorFalls", 5, Mask::Prop, false, false, false, Outcome::Falls, "", 0, 0, false, false},
    {"DollMaskFalls", 5, Mask::Both, false, false, true, Outcome::Falls, "", 0, 0, false, false},
    {"UnknownMaskIgnored", 5, static_cast<Mask>(3), false, false, false, Outcome::Unchanged, "", 0, 0, false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Levels, SettleOnFloor, testing::ValuesIn(kSettleCases),
                         [](const testing::TestParamInfo<SettleCase>& info) {
                           // GoogleTest builds test names from this, so a case name must be unique
                           // and hold just letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(SetFloorLayer, DoesNothingWhileHeldOrOffTheFloor) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  t.doll->transform().SetPosition(kReleasePoint);
  t.group->sortingLayerName = "Selected";
  t.doll->FloorLayer = 3;

  // Each half closes one condition and leaves the other open, so either one is shown to stop the
  // call by itself.
  t.doll->isSelected = true;
  t.doll->collidingWithFloor = true;
  t.doll->SetFloorLayer(0);
  EXPECT_EQ(t.Layer(), "Selected");

  t.doll->isSelected = false;
  t.doll->collidingWithFloor = false;
  t.doll->SetFloorLayer(0);
  EXPECT_EQ(t.Layer(), "Selected");
  EXPECT_EQ(t.Position(), kReleasePoint);
  EXPECT_FALSE(t.bodyPart->isStandingOnFloor);
}

TEST(SetFloorLayer, OverTheDrawerTheCarryOverRecordIsKept) {
  DollScene scene;
  TestDoll t = scene.AddDoll();
  // Values that settling on level 3 could not produce, so an overwritten record would show. The
  // doll's own saved state is still updated.
  t.persistence->lastPosition = {7, 7, 7};
  t.persistence->lastSortingLayer = "Floor09";
  t.doll->overCharacterDrawer = true;
  t.doll->collidingWithFloor = true;
  t.doll->FloorLayer = 3;
  t.doll->SetFloorLayer(0);
  EXPECT_EQ(t.Layer(), "Floor03");
  EXPECT_EQ(t.doll->dollSavedState.sortingLayerName, "Floor03");
  EXPECT_EQ(t.persistence->lastPosition, (dh::Vec3{7, 7, 7}));
  EXPECT_EQ(t.persistence->lastSortingLayer, "Floor09");
}

}  // namespace
}  // namespace dolltest
