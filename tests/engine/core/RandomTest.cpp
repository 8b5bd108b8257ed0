/*
 * Checks the random source's bounds, spread and repeatability. Fixed seeds give each test the same
 * draws on every run, so the statistical limits do not fail by chance from one run to the next.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/core/World.h"

namespace dh {
namespace {

struct RangeCase {
  int min;
  int maxExclusive;
  friend void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "[" << c.min << ", " << c.maxExclusive << ")";
  }
};

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, StaysInTheHalfOpenRangeAndReachesBothEnds) {
  const RangeCase c = GetParam();
  Random random(7);
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) {
    int v = random.Range(c.min, c.maxExclusive);
    ASSERT_GE(v, c.min);
    ASSERT_LT(v, c.maxExclusive);
    ++seen[v];
  }
  // Wide ranges are checked for bounds only, since 4000 draws cannot be expected to hit both ends.
  // The subtraction is done in long long because INT_MAX - INT_MIN overflows an int.
  if (static_cast<long long>(c.maxExclusive) - c.min <= 16) {
    EXPECT_EQ(seen.begin()->first, c.min);
    EXPECT_EQ(seen.rbegin()->first, c.maxExclusive - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Core, RandomRangeTest,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{0, 2}, RangeCase{-3, 3},
                                           RangeCase{5, 9}, RangeCase{INT_MIN, INT_MAX},
                                           RangeCase{INT_MIN, INT_MIN + 2}, RangeCase{INT_MAX - 2, INT_MAX}));

TEST(RandomTest, EmptyRangeGivesTheMinimum) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  // A reversed range counts as empty and also gives its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, WholeNumbersAreEvenlySpread) {
  Random random(11);
  std::vector<int> counts(10);
  for (int i = 0; i < 20000; ++i) ++counts[random.Range(0, 10)];
  // An even spread puts 20000 / 10 = 2000 draws in each slot; the limits allow 300 either way.
  for (int n : counts) {
    EXPECT_GT(n, 1700);
    EXPECT_LT(n, 2300);
  }
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
  auto draw = [](uint64_t seed) {
    Random random(seed);
    std::vector<int> out;
    for (int i = 0; i < 32; ++i) out.push_back(random.Range(0, 1000));
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));

  Random reseeded(1);
  // Moves the sequence on first, so the match below shows that Seed restarts it completely.
  reseeded.Range(0, 1000);
  reseeded.Seed(42);
  std::vector<int> again;
  for (int i = 0; i < 32; ++i) again.push_back(reseeded.Range(0, 1000));
  EXPECT_EQ(again, draw(42));

  World world(42);
  EXPECT_EQ(world.GetRandom().Range(0, 1000), draw(42)[0]);
}

TEST(RandomTest, FloatRangeIsInclusiveAndSpread) {
  Random random(5);
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = random.Range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The outer 0.1 at each end is a fortieth of the range, about 125 of 5000 draws.
  EXPECT_LT(lo, -1.9f);
  EXPECT_GT(hi, 1.9f);
}

}  // namespace
}  // namespace dh
