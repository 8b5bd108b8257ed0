// A doll falling inside a floor that holds it, whose contact began while it was held or kept from
// standing, stands on it once the floor rules allow; floors that do not hold it it still falls past.
#include <gtest/gtest.h>

#include <algorithm>

#include "DollTestScene.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

using Mask = ENV_FloorCollider::FloorCollidesWith;

constexpr const char* kSwitchError = "Doll_Controller Switch error !!";

/// Steps until the doll is kinematic again (stands) or the budget runs out.
bool StepUntilStanding(DollScene& scene, TestDoll& t, int maxSteps = 200) {
  for (int i = 0; i < maxSteps && !t.body->isKinematic; ++i) scene.Steps(1);
  return t.body->isKinematic;
}

void ExpectStandingOn(const TestDoll& t, const std::string& layer, float line, float height = 0.9f) {
  EXPECT_TRUE(t.body->isKinematic);
  EXPECT_EQ(t.Layer(), layer);
  EXPECT_NEAR(t.Position().y, line + height, 1e-4);
  EXPECT_TRUE(t.bodyPart->isStandingOnFloor);
}

// The doll mask lies inside the lowest floor's trigger, below its line: let go there, the doll
// falls out of the mask and then stands on the floor it is inside.
TEST(DollInsideFloor, LetGoOverADollMaskInsideTheLowestFloorItStandsThereOnceOutOfTheMask) {
  DollScene scene;
  gametest::AddDeepFloor(scene.world, 3, Mask::Both, {0, 0, 0}, 20, 6);
  scene.AddArea("DollMask", {0, -1.5f, 0}, {4, 1});
  TestDoll t = scene.AddDoll({.position = {6, 5, 0}});
  t.doll->OnTouchBegan();
  t.doll->transform().SetPosition({0, -1, -3});
  scene.Steps(1);
  ASSERT_TRUE(t.doll->overMask && t.doll->collidingWithFloor);
  t.doll->OnTouchEnded();
  ASSERT_FALSE(t.body->isKinematic) << "over the mask it falls";
  ASSERT_TRUE(StepUntilStanding(scene, t));
  EXPECT_FALSE(t.doll->overMask);
  ExpectStandingOn(t, "Floor03", 0);
}

// Carried into the floor and into a props-only floor met later: the release reads the latter and
// lets the doll fall; the floor it is still inside holds it.
TEST(DollInsideFloor, LetGoInsideAFloorAndAPropsOnlyFloorMetLaterItStandsOnTheFloor) {
  DollScene scene;
  gametest::AddDeepFloor(scene.world, 2, Mask::Both, {0, 0, 0}, 20, 6);
  scene.AddFloor(9, Mask::Prop, {0, -1, 0});
  TestDoll t = scene.AddDoll({.position = {6, 5, 0}});
  t.doll->OnTouchBegan();
  t.doll->transform().SetPosition({0, -0.1f, -3});  // the foot meets both in one step
  scene.Steps(1);
  ASSERT_EQ(t.doll->FloorCollisionEnum, static_cast<int>(Mask::Prop));
  t.doll->OnTouchEnded();
  ASSERT_TRUE(StepUntilStanding(scene, t, 20));
  ExpectStandingOn(t, "Floor02", 0);
  EXPECT_EQ(t.doll->FloorLayer, 2);
}

struct PassCase {
  const char* what;
  int level;
  Mask holds;
  bool pushingTrolley;
  int switchErrors;  ///< log lines the fall through the floor writes
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.what;
}

class DollFallsPastFloor : public ::testing::TestWithParam<PassCase> {};

// Dropped from above into a deep floor it may not stand on, the doll falls all through it (without
// telling about it more than once) and stands on the floor below.
TEST_P(DollFallsPastFloor, ItFallsThroughToTheFloorBelow) {
  const PassCase c = GetParam();
  DollScene scene;
  gametest::AddDeepFloor(scene.world, c.level, c.holds, {0, 2, 0}, 20, 4);
  scene.AddFloor(12, Mask::Both, {0, -6, 0});
  TestDoll t = scene.AddDoll({.position = {0, 5, 0}});
  t.doll->isPushingTrolley = c.pushingTrolley;
  t.doll->OnTouchBegan();
  t.doll->OnTouchEnded();
  ASSERT_TRUE(StepUntilStanding(scene, t));
  ExpectStandingOn(t, "Floor12", -6, c.pushingTrolley ? 2.6f : 0.9f);
  const auto& lines = scene.world.GetLog().Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kSwitchError), c.switchErrors);
}

INSTANTIATE_TEST_SUITE_P(Floors, DollFallsPastFloor,
                         ::testing::Values(PassCase{"PropsOnly", 5, Mask::Prop, false, 0},
                                           PassCase{"LowerFloorWhilePushingTheTrolley", 4, Mask::Both, true,
                                                    0},
                                           PassCase{"InvalidLevel", 40, Mask::Both, false, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace dolltest
