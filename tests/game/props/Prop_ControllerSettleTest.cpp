// Release, fall and settling of a prop; its draw order among other props.
#include <cmath>

#include "PropScene.h"

namespace props_test {
namespace {

using PropSettle = PropSceneTest;

TEST_F(PropSettle, ReleasedPropFallsSettlesOnTheFloorAndHopsOnce) {
  Surface(3, 0);
  Prop_Controller* prop = Prop({2, 4, -3});
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  // In the air the prop draws on Floor20 and its body is dynamic. Settling replaces both: the
  // layer with that of the surface's level, and the body with a kinematic one.
  EXPECT_EQ(LayerOf(*prop), "Floor20");
  EXPECT_FALSE(Kinematic(*prop));

  ASSERT_TRUE(RunUntilSettled(*prop));
  EXPECT_EQ(LayerOf(*prop), "Floor03");
  EXPECT_TRUE(Kinematic(*prop));
  const float rest = 0.5f;  // floor line + floorOffset
  EXPECT_FLOAT_EQ(At(*prop).x, 2);
  // Level 3 has its depth band at -13, and the prop's order adds a hundredth per place: with one
  // prop counted, z is -13.01.
  EXPECT_NEAR(At(*prop).z, -13 - *PERSISTENCE::propCount / 100.0f, 1e-4);

  float highest = At(*prop).y;
  // Fifteen frames of 0.02 s make 0.3 s, longer than the 0.2 s hop, so the loop sees both the peak
  // and the return to rest.
  for (int i = 0; i < 15; ++i) {
    world.Frame(kFrame);
    highest = std::max(highest, At(*prop).y);
  }
  EXPECT_NEAR(highest, rest + 0.1f, 0.02f);
  EXPECT_FLOAT_EQ(At(*prop).y, rest);
  EXPECT_EQ(prop->propSavedState.position.x, 2);
  // The saved height is the resting one, not a height passed during the hop, so a restored prop
  // would not hang above its floor.
  EXPECT_FLOAT_EQ(prop->propSavedState.position.y, rest);
  EXPECT_FALSE(prop->hasBeenReleased);
  EXPECT_EQ(prop->timeWhenReleased, 0);
}

TEST_F(PropSettle, HopGoesUpPointOneAndComesBackWithinPointTwoSeconds) {
  Prop_Controller* prop = Prop({0, 1, -3});
  // Runs the hop by itself, with no release and no surface, so the height it must return to is the
  // starting y = 1.
  prop->StartRoutine(prop->BounceProp());
  float highest = 1;
  for (int i = 0; i < 5; ++i) {
    world.Frame(kFrame);
    highest = std::max(highest, At(*prop).y);
  }
  EXPECT_GT(At(*prop).y, 1.0f) << "still in the air after 0.1 s";
  // With the 0.1 s already run this makes 0.24 s, just past the hop's 0.2 s.
  Run(0.14);
  for (int i = 0; i < 3; ++i) highest = std::max(highest, At(*prop).y);
  EXPECT_NEAR(highest, 1.1f, 1e-4);
  EXPECT_FLOAT_EQ(At(*prop).y, 1.0f);
}

TEST_F(PropSettle, PropReleasedWithItsFootOnASurfaceSettlesAtOnce) {
  Surface(2, 0);
  Prop_Controller* prop = Prop({5, 3, -3});
  CarryTo(*prop, {5, 0.5f});
  ASSERT_TRUE(prop->collidingWithFloor);
  EXPECT_EQ(LayerOf(*prop), "Selected") << "a carried prop never settles";
  // The checks below follow without a frame in between: a prop whose foot is already on a surface
  // settles inside the release call itself, not at a later contact.
  prop->OnTouchEnded();
  EXPECT_EQ(LayerOf(*prop), "Floor02");
  EXPECT_TRUE(Kinematic(*prop));
  EXPECT_FALSE(prop->hasBeenReleased) << "the hop has started";
}

TEST_F(PropSettle, APropAuthoredOnASurfaceSettlesThereWithoutAHop) {
  Surface(4, 0);
  // Settling moves the pivot from 0.55 to the floor line plus floorOffset, 0 + 0.5, although the
  // prop was never touched.
  Prop_Controller* prop = Prop({3, 0.55f, -3});  // its foot overlaps the floor line
  EXPECT_EQ(LayerOf(*prop), "Floor04");
  EXPECT_FLOAT_EQ(At(*prop).y, 0.5f);
  for (int i = 0; i < 10; ++i) {
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(At(*prop).y, 0.5f) << "no hop: it was never released";
  }
}

struct LevelCase {
  int level;
  const char* layer;  // nullptr: the level is unknown to props
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class PropSettleLevels : public PropSceneTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PropSettleLevels, LevelGivesSortingLayerAndDepthBand) {
  const LevelCase c = GetParam();
  Surface(c.level, 0);
  Prop_Controller* prop = Prop({0, 3, -3});
  prop->OnTouchBegan();
  prop->OnTouchEnded();
  Run(1.5);
  // An unknown level still ends the fall: the prop becomes kinematic, hops and saves its position.
  // It lacks only what the level would give, so it keeps the falling layer Floor20 and is not
  // aligned to the floor line.
  if (!c.layer) {
    EXPECT_TRUE(world.GetLog().Contains("Prop_Controller Switch error !!"));
    EXPECT_EQ(LayerOf(*prop), "Floor20");
    EXPECT_GT(At(*prop).y, 0.4f) << "the prop stops where its foot met the surface";
    EXPECT_TRUE(Kinematic(*prop));
    EXPECT_FALSE(prop->hasBeenReleased) << "it still hops";
    EXPECT_EQ(prop->propSavedState.position, At(*prop));
    return;
  }
  EXPECT_FALSE(world.GetLog().Contains("Prop_Controller Switch error !!"));
  EXPECT_EQ(LayerOf(*prop), c.layer);
  EXPECT_NEAR(At(*prop).y, 0.5f, 1e-4);
  // Higher levels lie at lower z: level -3 gives -7, level 0 gives -10 and level 36 gives -46. The
  // order then moves the prop by hundredths inside its band.
  const float band = -c.level - 10.0f;
  EXPECT_NEAR(At(*prop).z, band - prop->myOrderInLayer / 100.0f, 1e-4);
}

// Covers both ends of the known range and the first level beyond each: -3 and 36 have a layer, -4
// and 37 have none.
INSTANTIATE_TEST_SUITE_P(Levels, PropSettleLevels,
                         ::testing::Values(LevelCase{-3, "HiddenShelves03"}, LevelCase{-2, "HiddenShelves02"},
                                           LevelCase{-1, "Shelves00"}, LevelCase{0, "Shelves"},
                                           LevelCase{1, "Floor01"}, LevelCase{9, "Floor09"},
                                           LevelCase{36, "Floor36"}, LevelCase{37, nullptr},
                                           LevelCase{-4, nullptr}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so -3 becomes "Minus3".
                           const int level = info.param.level;
                           return (level < 0 ? "Minus" : "") + std::to_string(std::abs(level));
                         });

using PropDrawOrder = PropSceneTest;

TEST_F(PropDrawOrder, LastSettledPropIsInFrontAndTheOthersStepBack) {
  Surface(1, 0);
  Prop_Controller* a = Prop({-4, 0.5f, -3}, "Untagged", "A");
  Prop_Controller* b = Prop({0, 0.5f, -3}, "Untagged", "B");
  Prop_Controller* c = Prop({4, 0.5f, -3}, "Untagged", "C");
  ASSERT_EQ(*PERSISTENCE::propCount, 3);
  // Each release gives the settling prop the order propCount, here 3, and takes one from the
  // others. A therefore goes 3, 2, 1 as B and C follow it, and its z goes from -11.03 to -11.01.
  for (Prop_Controller* p : {a, b, c}) {
    CarryTo(*p, {At(*p).x, 0.5f});
    p->OnTouchEnded();
  }
  EXPECT_EQ(c->myOrderInLayer, 3);
  EXPECT_EQ(b->myOrderInLayer, 2);
  EXPECT_EQ(a->myOrderInLayer, 1);
  EXPECT_NEAR(At(*c).z, -11.03f, 1e-4);
  EXPECT_NEAR(At(*b).z, -11.02f, 1e-4);
  EXPECT_NEAR(At(*a).z, -11.01f, 1e-4);
  EXPECT_EQ(a->mySortingGroup->sortingOrder, 1);

  CarryTo(*a, {At(*a).x, 0.5f});
  a->OnTouchEnded();
  EXPECT_EQ(a->myOrderInLayer, 3);
  EXPECT_EQ(c->myOrderInLayer, 2);
  EXPECT_EQ(b->myOrderInLayer, 1);
  Run(0.3);  // the hops are over and have not undone any step back
  EXPECT_NEAR(At(*a).z, -11.03f, 1e-4);
  EXPECT_NEAR(At(*c).z, -11.02f, 1e-4);
  EXPECT_NEAR(At(*b).z, -11.01f, 1e-4);
}

TEST_F(PropDrawOrder, OrdersStopAtZeroAndPropsInContainersKeepTheirDepth) {
  Prop_Controller* settling = Prop({0, 0, -3});
  Prop_Controller* fresh = Prop({0, 0, -20});
  // With FloorLayer 1 the band starts at -11, so at -12.5 this prop would step back by depth
  // alone. inContainer is what holds its z, while its order still drops from 1 to 0.
  Prop_Controller* inBox = Prop({0, 0, -12.5f});
  inBox->inContainer = true;
  inBox->myOrderInLayer = 1;
  inBox->FloorLayer = 1;
  settling->AdjustPropOrderInLayer();
  EXPECT_EQ(fresh->myOrderInLayer, 0);
  EXPECT_EQ(inBox->myOrderInLayer, 0);
  EXPECT_FLOAT_EQ(At(*inBox).z, -12.5f);
  EXPECT_NEAR(At(*fresh).z, -19.99f, 1e-4) << "a prop below its band steps back in depth";
  EXPECT_EQ(settling->myOrderInLayer, 3);
  EXPECT_FALSE(settling->boolFlag);
}

TEST_F(PropDrawOrder, PastOneHundredPropsOnlyTheFractionOfTheOrderStaysInTheDepth) {
  Surface(3, 0);
  Prop_Controller* prop = Prop({0, 0.5f, -3});
  *PERSISTENCE::propCount = 150;
  CarryTo(*prop, {0, 0.5f});
  prop->OnTouchEnded();
  EXPECT_EQ(prop->mySortingGroup->sortingOrder, 150);
  // 150 / 100 is 1.5, of which only 0.5 is used: -13 - 0.5. The full value would give -14.5,
  // inside the band of level 4. The sorting order keeps the whole 150.
  EXPECT_NEAR(At(*prop).z, -13.5f, 1e-4);
}

TEST_F(PropDrawOrder, EveryCreatedPropCountsAndADisabledOneNoLongerListens) {
  const int before = *PERSISTENCE::propCount;
  Prop_Controller* a = Prop({0, 0, -3});
  Prop_Controller* b = Prop({0, 0, -3});
  EXPECT_EQ(*PERSISTENCE::propCount, before + 2);
  a->myOrderInLayer = 5;
  // While disabled, a misses the step back that b's call gives the other props and keeps order 5.
  // Enabling it does not make up for the missed call; the next one takes it to 4.
  a->SetEnabled(false);
  b->AdjustPropOrderInLayer();
  EXPECT_EQ(a->myOrderInLayer, 5);
  a->SetEnabled(true);
  b->AdjustPropOrderInLayer();
  EXPECT_EQ(a->myOrderInLayer, 4);
}

}  // namespace
}  // namespace props_test
