/*
 * Checks that EdgeLimits::ForAspectRatio moves a left and a right limit inwards by one shared
 * margin that grows in steps with width over height.
 */
#include "game/core/EdgeLimits.h"

#include <gtest/gtest.h>

namespace {

struct AspectCase {
  const char* name;
  float width, height;
  float margin;  // how far both limits move in
};
void PrintTo(const AspectCase& c, std::ostream* os) {
  *os << c.name;
}

class EdgeLimitsTest : public testing::TestWithParam<AspectCase> {};

TEST_P(EdgeLimitsTest, MovesBothLimitsInByTheMarginOfTheScreenShape) {
  const AspectCase& c = GetParam();
  const EdgeLimits limits = EdgeLimits::ForAspectRatio(-15.4f, 66.6f, c.width / c.height);
  EXPECT_FLOAT_EQ(limits.left, -15.4f + c.margin);
  EXPECT_FLOAT_EQ(limits.right, 66.6f - c.margin);
}

// A ratio that sits exactly on a step still takes the smaller margin: 1400/1000 gives 0 but
// 1401/1000 gives 2, and 1600/1000 gives 2 but 1610/1000 gives 3. At 1920x1080 the margin of 3
// turns -15.4 and 66.6 into -12.4 and 63.6.
INSTANTIATE_TEST_SUITE_P(Screens, EdgeLimitsTest,
                         testing::Values(AspectCase{"FourByThree", 1024, 768, 0},
                                         AspectCase{"ExactlyOnePointFour", 1400, 1000, 0},
                                         AspectCase{"JustAboveOnePointFour", 1401, 1000, 2},
                                         AspectCase{"ExactlyOnePointSix", 1600, 1000, 2},
                                         AspectCase{"OnePointSixOne", 1610, 1000, 3},
                                         AspectCase{"SixteenByNine", 1920, 1080, 3},
                                         AspectCase{"ExactlyOnePointEight", 1800, 1000, 3},
                                         AspectCase{"TallPhone", 2340, 1080, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
