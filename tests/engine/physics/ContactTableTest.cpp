// The contact table's pair index against a plain map, through many begins and ends among a few
// proxies: crowded runs of the open-addressing table, its growth, and erasing from the middle of a
// run (which must leave every other pair findable) are where such an index goes wrong.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include "engine/physics/ContactTable.h"

namespace dh {
namespace {

using Pair = std::pair<int32_t, int32_t>;

Pair Ordered(int32_t a, int32_t b) {
  return a < b ? Pair{a, b} : Pair{b, a};
}

TEST(ContactTable, FindsEveryLivePairAndNoEndedOneThroughBeginsAndEnds) {
  constexpr int32_t kProxies = 60;
  ContactTable table;
  std::map<Pair, int32_t> model;
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> proxy(0, kProxies - 1);
  for (int round = 0; round < 20000; ++round) {
    const int32_t a = proxy(random), b = proxy(random);
    if (a == b) continue;
    const auto found = model.find(Ordered(a, b));
    // Fill up to about half of all pairs, then keep the count there, so runs stay long.
    if (found == model.end() && model.size() < kProxies * kProxies / 4) {
      model[Ordered(a, b)] = table.Add(a, b, static_cast<uint64_t>(round));
    } else if (found != model.end()) {
      table.Remove(found->second);
      model.erase(found);
    }
    if (round % 997 != 0) continue;
    for (int32_t x = 0; x < kProxies; ++x)
      for (int32_t y = 0; y < kProxies; ++y) {
        const auto it = model.find(Ordered(x, y));
        const int32_t expected = x != y && it != model.end() ? it->second : -1;
        ASSERT_EQ(table.Find(x, y), expected)
            << "pair " << x << ", " << y << " after " << round << " changes";
      }
  }
  EXPECT_EQ(table.Count(), model.size());
}

TEST(ContactTable, AReusedSlotIsFoundUnderItsNewPairOnly) {
  ContactTable table;
  const int32_t first = table.Add(3, 9, 1);
  table.Remove(first);
  const int32_t second = table.Add(9, 4, 2);
  EXPECT_EQ(second, first) << "the slot is reused";
  EXPECT_EQ(table.Find(3, 9), -1);
  EXPECT_EQ(table.Find(4, 9), second);
  table.Remove(second);
  table.Remove(second);  // a second end of the same contact changes nothing
  EXPECT_EQ(table.Find(4, 9), -1);
  EXPECT_EQ(table.Count(), 0u);
}

}  // namespace
}  // namespace dh
