// A prop falling inside a surface that carries it, whose contact began while something forbade
// settling (or while the prop was carried), lands on it once nothing forbids it any more; surfaces
// that do not carry it, or that it passes wholly while forbidden, it still falls past.
#include "PropFakes.h"
#include "PropScene.h"

namespace props_test {
namespace {

class PropInsideSurface : public PropSceneTest {
 protected:
  /// The lowest floor: its line at y = `line`, its trigger reaching 6 below it.
  dh::GameObject* LowestFloor(int level, float line) {
    return gametest::AddDeepFloor(world, level, Carries::Both, {0, line, 0}, 20, 6);
  }

  /// A loose doll whose body (tagged "Doll", 3 x 2.5) stands on the floor line `line`.
  void DollStandingOn(float line) { LooseDoll({0, line + 1.25f, 0}); }

  void Release(Prop_Controller& prop) {
    if (!prop.isSelected) prop.OnTouchBegan();
    prop.OnTouchEnded();
  }

  /// Settled where it should be: kinematic on `layer`, its pivot `floorOffset` (0.5) above `line`.
  static void ExpectRestingOn(const Prop_Controller& prop, const std::string& layer, float line) {
    EXPECT_FALSE(prop.hasBeenReleased);
    EXPECT_TRUE(Kinematic(prop));
    EXPECT_EQ(LayerOf(prop), layer);
    EXPECT_NEAR(At(prop).y, line + 0.5f, 1e-4);
  }
};

// The foot meets the floor while the prop still touches the doll standing there: refused, and no
// other contact begins below.
TEST_F(PropInsideSurface, APropDroppedOnADollOnTheLowestFloorLandsThereOnceClearOfTheDoll) {
  LowestFloor(1, 0);
  DollStandingOn(0);
  Prop_Controller* prop = Prop({0, 5, -3});
  Release(*prop);
  bool refused = false;
  for (int i = 0; i < 100 && prop->hasBeenReleased; ++i) {
    world.Frame(kFrame);
    refused = refused || (prop->collidingWithFloor && prop->overDoll);
  }
  ASSERT_TRUE(refused) << "the floor was met while the doll forbade settling";
  ExpectRestingOn(*prop, "Floor01", 0);
  Run(0.3);  // the hop ends
  EXPECT_NEAR(At(*prop).y, 0.5f, 1e-4) << "and it stays there";
}

// Carried into the floor and into a dolls-only surface met later: the release reads the latter and
// does not settle; the floor it is still inside takes it.
TEST_F(PropInsideSurface, ReleasedInsideAFloorAndADollsOnlySurfaceMetLaterItLandsOnTheFloor) {
  LowestFloor(2, 0);
  Surface(7, -1, Carries::Doll);
  Prop_Controller* prop = Prop({6, 3, -3});
  CarryTo(*prop, {0, -0.5f});
  ASSERT_EQ(prop->FloorCollisionEnum, static_cast<int>(Carries::Doll));
  Release(*prop);
  ASSERT_TRUE(RunUntilSettled(*prop, 1));
  ExpectRestingOn(*prop, "Floor02", 0);
}

// A closed door over a shelf and over the top of the floor below: the prop passes the shelf, and
// lands on the floor once it is out from behind the door.
TEST_F(PropInsideSurface, BehindAClosedDoorItPassesTheShelfAndLandsOnTheFloorBelowTheDoor) {
  Surface(-1, 2, Carries::Prop, Layer::kPropSurface);
  LowestFloor(3, 0);
  dh::GameObject* door = Area("Door", {0, 1.75f, 0}, {4, 2.5f}, 0, std::string(Tag::kCupboardDoor));
  door->AddComponent<TestDoor>()->open = false;
  Prop_Controller* prop = Prop({0, 5, -3});
  Release(*prop);
  ASSERT_TRUE(RunUntilSettled(*prop));
  ExpectRestingOn(*prop, "Floor03", 0);
}

struct PassCase {
  const char* what;
  Carries carries;
  int layer;
  const char* tag;
  bool closedDoor;  ///< a closed cupboard door covers the whole surface
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.what;
}

class PropFallsPastSurface : public PropInsideSurface, public ::testing::WithParamInterface<PassCase> {};

// Released well inside a deep surface it may not settle on, the prop falls all through it and lands
// on the floor below.
TEST_P(PropFallsPastSurface, ReleasedInsideItFallsThroughToTheFloorBelow) {
  const PassCase c = GetParam();
  gametest::AddDeepFloor(world, 0, c.carries, {0, 2, 0}, 20, 3, c.layer, c.tag);
  Surface(2, -3);
  if (c.closedDoor)
    Area("Door", {0, 1, 0}, {4, 5}, 0, std::string(Tag::kCupboardDoor))->AddComponent<TestDoor>();
  Prop_Controller* prop = Prop({6, 3, -3});
  CarryTo(*prop, {0, 1.5f});
  Release(*prop);
  ASSERT_TRUE(RunUntilSettled(*prop));
  ExpectRestingOn(*prop, "Floor02", -3);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, PropFallsPastSurface,
    ::testing::Values(PassCase{"DollsOnlyFloor", Carries::Doll, Layer::kFloor, "Untagged", false},
                      PassCase{"ShopCounter", Carries::Both, Layer::kPropSurface, "ShopCounter", false},
                      PassCase{"ShelfBehindClosedDoor", Carries::Prop, Layer::kPropSurface, "Untagged",
                               true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace props_test
