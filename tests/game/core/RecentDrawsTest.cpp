// The no-repeat draw of surprise boxes always ends, never gives a list's last entry (but for a
// list of one), and avoids the last five draws whenever the list leaves anything else.
#include "game/core/RecentDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

struct DrawCase {
  const char* name;
  int count;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name << " (" << c.count << " entries)";
}

class RecentDrawsTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RecentDrawsTest, DrawsEndAvoidTheLastFiveWhileTheListAllowsAndNeverGiveTheLastEntry) {
  const int count = GetParam().count;
  const int drawable = count == 1 ? 1 : count - 1;
  RecentDraws memory;
  dh::Random random(7);
  std::vector<int> drawn;
  for (int i = 0; i < 40; ++i) drawn.push_back(memory.Draw(count, random));
  for (size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_GE(drawn[i], 0);
    ASSERT_LT(drawn[i], drawable) << "draw " << i;
    // With more drawable entries than the memory holds, a draw avoids the last five; with fewer,
    // the first draws still go through every entry once, and later ones avoid the draw just before.
    const size_t avoid = drawable > RecentDraws::kRemembered ? RecentDraws::kRemembered
                         : drawable == 1                     ? 0
                         : i < static_cast<size_t>(drawable) ? i
                                                             : 1;
    for (size_t back = 1; back <= std::min(i, avoid); ++back)
      EXPECT_NE(drawn[i], drawn[i - back]) << "draw " << i;
  }
  EXPECT_EQ(memory.Remembered()[0], drawn.back());
}

INSTANTIATE_TEST_SUITE_P(ListSizes, RecentDrawsTest,
                         ::testing::Values(DrawCase{"One", 1}, DrawCase{"Two", 2}, DrawCase{"Five", 5},
                                           DrawCase{"Six", 6}, DrawCase{"Seven", 7}, DrawCase{"Twelve", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecentDraws, AnEmptyListGivesNothing) {
  RecentDraws memory;
  dh::Random random(1);
  EXPECT_EQ(memory.Draw(0, random), -1);
  EXPECT_EQ(memory.Remembered()[0], RecentDraws::kNone);
}

TEST(RecentDraws, TwelveTemplatesEveryDrawableOneComesUpAndTheTwelfthNever) {
  RecentDraws memory;
  dh::Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(memory.Draw(12, random));
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_FALSE(seen.count(11));
}

}  // namespace
