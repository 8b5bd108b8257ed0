// Which surfaces a falling prop lands on, and what makes it fall past one.
#include "PropScene.h"

namespace props_test {
namespace {

using PropSurfaces = PropSceneTest;

// Drops a prop from above x = 0 and lets it come to rest.
Prop_Controller* DropFromAbove(PropSceneTest& scene, Prop_Controller* prop) {
  // No move comes between the two calls, so the prop falls straight down from the place it was
  // made at.
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  return prop;
}

TEST_F(PropSurfaces, APropFallsThroughADollOnlyFloorToTheNextThatCarriesProps) {
  Surface(8, 2, Carries::Doll);
  Surface(4, 0, Carries::Prop);
  Prop_Controller* prop = DropFromAbove(*this, Prop({0, 4, -3}));
  ASSERT_TRUE(RunUntilSettled(*prop));
  // The level given to Surface comes back in the layer name, so 4 reads as Floor04. Had the doll
  // floor stopped the prop, the name would carry 8.
  EXPECT_EQ(LayerOf(*prop), "Floor04");
  // A settled prop stands 0.5 above the height its surface was made at: 0 + 0.5 here, 2 + 0.5 on
  // the shop counter below.
  EXPECT_NEAR(At(*prop).y, 0.5f, 1e-4);
}

TEST_F(PropSurfaces, PropSurfacesOfLayerNineCarryPropsAndOtherLayersDoNot) {
  Surface(7, 2, Carries::Both, 11);
  Surface(0, 0, Carries::Both, Layer::kPropSurface);
  Prop_Controller* prop = DropFromAbove(*this, Prop({0, 4, -3}));
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Shelves");
}

TEST_F(PropSurfaces, OnlyAnUnpurchasedPropStandsOnAShopCounter) {
  Surface(5, 2, Carries::Both, Layer::kPropSurface, std::string(Tag::kShopCounter));
  Surface(1, 0);
  Prop_Controller* bought = DropFromAbove(*this, Prop({-3, 4, -3}));
  Prop_Controller* unpaid = DropFromAbove(*this, Prop({3, 4, -3}, std::string(Tag::kUnpurchased)));
  Prop_Controller* wrongCase = DropFromAbove(*this, Prop({6, 4, -3}, "unpurchased"));
  // This runs for a fixed time because RunUntilSettled waits for a single prop, and three fall
  // here side by side.
  Run(2);
  EXPECT_EQ(LayerOf(*bought), "Floor01");
  EXPECT_EQ(LayerOf(*unpaid), "Floor05");
  EXPECT_NEAR(At(*unpaid).y, 2.5f, 1e-4);
  EXPECT_EQ(LayerOf(*wrongCase), "Floor01") << "tags match exactly";
}

TEST_F(PropSurfaces, LeavingASurfaceClearsTheContactAndAPlainSurfaceKeepsTheLastLevel) {
  Surface(6, 2, Carries::Doll);
  Area("Plain surface", {0, 0, 0}, {20, 0.2f}, Layer::kFloor);
  Prop_Controller* prop = DropFromAbove(*this, Prop({0, 4, -3}));
  auto* foot = prop->myFoot->GetComponent<Prop_Foot>();
  // The prop is not expected to land, so the test looks at the foot after a fixed time, while the
  // fall goes on.
  Run(0.6);
  // Past the doll floor the foot reads level 30, and a surface without its own level keeps that,
  // together with the doll floor's carrying rule: the prop keeps falling.
  EXPECT_EQ(foot->level, 30);
  EXPECT_EQ(foot->x, static_cast<int>(Carries::Doll));
  EXPECT_TRUE(prop->hasBeenReleased);
}

TEST_F(PropSurfaces, APlainSurfaceMetFirstSettlesOnLevelZero) {
  // No surface was met before this one, so there is no last level to keep. The result reads
  // Shelves, as it does for a prop surface of level 0.
  Area("Plain surface", {0, 0, 0}, {20, 0.2f}, Layer::kPropSurface);
  Prop_Controller* prop = DropFromAbove(*this, Prop({0, 3, -3}));
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Shelves");
}

struct DoorCase {
  const char* tag;
  bool open;
  const char* landsOn;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const DoorCase& c, std::ostream* os) {
  *os << c.tag << (c.open ? ", open" : ", closed");
}

class PropCupboardDoors : public PropSceneTest, public ::testing::WithParamInterface<DoorCase> {};

// A shelf (level -1) behind a door, the room's floor below it.
TEST_P(PropCupboardDoors, AClosedDoorLetsAFallingPropPassTheShelfBehindIt) {
  const DoorCase c = GetParam();
  Surface(-1, 2, Carries::Prop, Layer::kPropSurface);
  Surface(2, -2);
  dh::GameObject* door = Area("Door", {0, 2.5f, 0}, {4, 3}, 0, c.tag);
  AddDoorState(*door)->open = c.open;
  Prop_Controller* prop = Prop({0, 5, -3});
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), c.landsOn);
  // The count is zero by two routes. A closed door counts the prop on the way in and off on the
  // way out; an open or wrongly tagged one does not count it, even though the prop comes to rest
  // inside its area.
  EXPECT_EQ(prop->cupboardCount, 0) << "leaving the door counts it off again";
}

// The lower-case tag is tried closed, the state in which a recognised door lets the prop drop to
// Floor02. Landing on the shelf shows that the tag was not recognised.
INSTANTIATE_TEST_SUITE_P(
    Doors, PropCupboardDoors,
    ::testing::Values(DoorCase{"CupboardDoor", false, "Floor02"}, DoorCase{"CupboardDoor", true, "Shelves00"},
                      DoorCase{"ClosetDoor", false, "Floor02"}, DoorCase{"ClosetDoor", true, "Shelves00"},
                      DoorCase{"cupboardDoor", false, "Shelves00"}),
    [](const auto& info) { return std::string(info.param.tag) + (info.param.open ? "Open" : "Closed"); });

TEST_F(PropSurfaces, ACupboardCountNeverGoesBelowZero) {
  Prop_Controller* prop = Prop({0, 5, -3});
  dh::GameObject* door = Area("Door", {0, 5, 0}, {3, 3}, 0, std::string(Tag::kCupboardDoor));
  auto* state = door->AddComponent<TestDoor>();
  state->open = true;
  Run(kFrame);
  EXPECT_EQ(prop->cupboardCount, 0);
  state->open = false;
  // Switching the door off ends a contact that began while it was open and was not counted. Taking
  // one off now, because the door reads closed, would give 0 - 1 = -1.
  door->SetActive(false);
  Run(kFrame);
  EXPECT_EQ(prop->cupboardCount, 0);
}

TEST_F(PropSurfaces, APropMaskAreaKeepsAPropFromSettlingWhileItLasts) {
  Surface(-1, 2, Carries::Prop, Layer::kPropSurface);
  Surface(2, -2);
  Area("Mask", {0, 2.5f, 0}, {4, 3}, 0, std::string(Tag::kPropMask));
  Prop_Controller* prop = Prop({0, 5, -3});
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Floor02");
  EXPECT_FALSE(prop->overDoll);
}

}  // namespace
}  // namespace props_test
