/*
 * Checks how FloorLevels turns level numbers into sorting layers and depths, for dolls and for
 * props, and how a draw order is kept inside a depth. A floor level's base depth is -10 minus the
 * level, and the order lies below it in hundredths, so each floor has a band one unit deep. The
 * depth tests chain the calls as a doll goes through them: FrontOrderDepth puts the order in,
 * SettledDepth moves it to a level's base, StepBackDepth takes one order off. The last test holds
 * the game's layer list against the names the levels give.
 */
#include "game/core/FloorLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameSortingLayers.h"

namespace {

using Kind = FloorLevels::DollLevelKind;

struct DollLevelCase {
  int level;
  Kind kind;
  const char* layer;
  // The z of the level at order 0; on level 3, with base -13, order 5 stands at -13.05.
  float depthBase;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const DollLevelCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class DollLevels : public testing::TestWithParam<DollLevelCase> {};

TEST_P(DollLevels, GiveLayerDepthAndKind) {
  const DollLevelCase& c = GetParam();
  std::optional<FloorLevels::DollFloor> floor = FloorLevels::ForDoll(c.level);
  ASSERT_TRUE(floor.has_value()) << "level " << c.level;
  EXPECT_EQ(floor->kind, c.kind);
  EXPECT_EQ(floor->sortingLayer, c.layer);
  EXPECT_FLOAT_EQ(floor->depthBase, c.depthBase);
}

// The cases take both ends of each range. Levels 54 to 56 share layer and depth with 51 to 53 and
// differ only in kind, and level -2 shares the depth -8 with the first staircase.
INSTANTIATE_TEST_SUITE_P(ValidLevels, DollLevels,
                         testing::Values(DollLevelCase{-2, Kind::Hidden, "HiddenDoll", -8},
                                         DollLevelCase{1, Kind::LowerFloor, "Floor01", -11},
                                         DollLevelCase{7, Kind::LowerFloor, "Floor07", -17},
                                         DollLevelCase{8, Kind::UpperFloor, "Floor08", -18},
                                         DollLevelCase{36, Kind::UpperFloor, "Floor36", -46},
                                         DollLevelCase{51, Kind::Staircase, "Staircase01", -8},
                                         DollLevelCase{52, Kind::Staircase, "Staircase02", -9},
                                         DollLevelCase{53, Kind::Staircase, "Staircase03", -10},
                                         DollLevelCase{54, Kind::StaircaseCrossing, "Staircase01", -8},
                                         DollLevelCase{55, Kind::StaircaseCrossing, "Staircase02", -9},
                                         DollLevelCase{56, Kind::StaircaseCrossing, "Staircase03", -10}),
                         [](const testing::TestParamInfo<DollLevelCase>& info) {
                           // Test names may hold only letters, digits and underscores, so -2
                           // becomes "Minus2".
                           const int level = info.param.level;
                           return (level < 0 ? "Minus" : "Level") +
                                  std::to_string(level < 0 ? -level : level);
                         });

TEST(DollLevels, InvalidLevelsHaveNoFloor) {
  // Covers both sides of the valid ranges and the gap from 37 to 50. Levels -3, -1 and 0 are
  // shelves for props, yet give a doll no floor.
  for (int level : {-3, -1, 0, 37, 40, 50, 57, 100})
    EXPECT_FALSE(FloorLevels::ForDoll(level).has_value()) << "level " << level;
}

TEST(PropLevels, ShelvesFloorsAndInvalidLevels) {
  const std::pair<int, std::optional<std::string>> cases[] = {
      {-4, std::nullopt}, {-3, "HiddenShelves03"}, {-2, "HiddenShelves02"}, {-1, "Shelves00"},
      {0, "Shelves"},     {1, "Floor01"},          {9, "Floor09"},          {36, "Floor36"},
      {37, std::nullopt}, {51, std::nullopt}};
  for (const auto& [level, layer] : cases) EXPECT_EQ(FloorLevels::PropSortingLayer(level), layer) << level;
  EXPECT_FLOAT_EQ(FloorLevels::PropDepthBase(-3), -7);
  // Props follow the same rule as dolls on floors, -10 - 12 = -22, and it holds for hidden shelves
  // too: -10 + 3 = -7.
  EXPECT_FLOAT_EQ(FloorLevels::PropDepthBase(12), -22);
}

// The depth mirrors the order: a carried doll at z -3 with order 5 that settles on level 3 stands at
// -13.05; after one step back it is at -13.04.
TEST(DrawOrderDepth, SettlesAndStepsBackWithTheOrder) {
  float z = FloorLevels::FrontOrderDepth(-3.0f, 5);
  EXPECT_NEAR(z, -3.05f, 1e-5);
  z = FloorLevels::SettledDepth(z, -13.0f);
  EXPECT_NEAR(z, -13.05f, 1e-5);
  z = FloorLevels::StepBackDepth(z, 3);
  EXPECT_NEAR(z, -13.04f, 1e-5);
}

TEST(DrawOrderDepth, ResettlingKeepsOnlyTheNewOrder) {
  // A doll standing at -13.02 (order 2) takes order 7 on level 9 without being carried.
  float z = FloorLevels::SettledDepth(FloorLevels::FrontOrderDepth(-13.02f, 7), -19.0f);
  // The old order must not add to the new one: the result is -19.07, not -19.09.
  EXPECT_NEAR(z, -19.07f, 1e-5);
}

// Without the wrap, order 100 would lower the depth by a whole unit, from -11 to -12, which is the
// base of level 2.
TEST(DrawOrderDepth, OrderWrapsEveryHundred) {
  EXPECT_NEAR(FloorLevels::SettledDepth(FloorLevels::FrontOrderDepth(-3.0f, 100), -11.0f), -11.0f, 1e-5);
  EXPECT_NEAR(FloorLevels::SettledDepth(FloorLevels::FrontOrderDepth(-3.0f, 103), -11.0f), -11.03f, 1e-4);
}

TEST(DrawOrderDepth, StepBackStopsAtTheBandEdge) {
  // Repeated steps from order 3 end on the band's edge, never inside the band of the floor above,
  // even though 0.01 is not exact in binary.
  float z = FloorLevels::SettledDepth(FloorLevels::FrontOrderDepth(-3.0f, 3), -13.0f);
  // Three steps bring -13.03 to the edge at -13; the other seven must change nothing.
  for (int i = 0; i < 10; ++i) z = FloorLevels::StepBackDepth(z, 3);
  EXPECT_NEAR(z, -13.0f, 1e-4);
  // A depth such as -12.99 would read as level 2 with order 99, so only a rounding error is
  // allowed above -13.
  EXPECT_LE(z, -12.999f);
}

// Level 3's band runs from -13 down towards -14, so -10 lies outside it and stays. On staircase
// level 54 even -8.05, just below that level's base of -8, is not stepped.
TEST(DrawOrderDepth, DepthsOutsideTheFloorBandAreKept) {
  EXPECT_FLOAT_EQ(FloorLevels::StepBackDepth(-10.0f, 3), -10.0f);   // a seat
  EXPECT_FLOAT_EQ(FloorLevels::StepBackDepth(-8.05f, 54), -8.05f);  // a staircase
}

TEST(DrawOrder, StepBackOrderNeverGoesBelowZero) {
  EXPECT_EQ(FloorLevels::StepBackOrder(6), 5);
  EXPECT_EQ(FloorLevels::StepBackOrder(1), 0);
  EXPECT_EQ(FloorLevels::StepBackOrder(0), 0);
}

TEST(GameSortingLayers, NamesEveryLayerTheLevelsGiveOnce) {
  const std::vector<std::string> layers = GameSortingLayers();
  for (const char* name : {"Selected", "Characters", "Props", "Furniture", "HiddenDoll", "CharacterDrawer",
                           "Default", "Floor01", "Floor20", "Floor36", "Staircase01", "Staircase03",
                           "Shelves", "Shelves00", "HiddenShelves02", "HiddenShelves03"})
    EXPECT_EQ(std::count(layers.begin(), layers.end(), name), 1) << name;
  // The total is 50: seven fixed names, 36 floors, three staircases and four shelf layers. A new
  // layer needs this sum changed as well.
  EXPECT_EQ(layers.size(), 7u + 36u + 3u + 4u) << "no other layers and none twice";
}

}  // namespace
