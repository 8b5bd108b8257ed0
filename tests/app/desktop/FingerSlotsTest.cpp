/*
 * Hands out finger ids from 0 to 9, keyed by device and finger together. Each id stays with its
 * finger until release and then goes to the next one that asks, the lowest free id first.
 */
#include "app/desktop/FingerSlots.h"

#include <gtest/gtest.h>

namespace {

using dh::app::FingerSlots;

TEST(FingerSlotsTest, TenFingersAtMostEachKeepingItsIdWhileDown) {
  FingerSlots slots;
  // Ten fingers take ids 0 to 9 in order, so finger 103 holds id 3.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(slots.Acquire({1, 100 + i}), i);
  EXPECT_EQ(slots.Acquire({1, 200}), std::nullopt) << "an eleventh finger is ignored";
  EXPECT_EQ(slots.Acquire({1, 103}), std::nullopt) << "a finger down already gets no second id";
  EXPECT_EQ(slots.Find({1, 107}), 7);
  EXPECT_EQ(slots.Release({1, 103}), 3);
  EXPECT_EQ(slots.Find({1, 103}), std::nullopt);
  EXPECT_EQ(slots.Release({1, 103}), std::nullopt);
  EXPECT_EQ(slots.Acquire({2, 100}), 3)
      << "the lowest free id; same finger number on another device is another finger";
  EXPECT_EQ(slots.Find({1, 107}), 7) << "the others keep theirs";
}

TEST(FingerSlotsTest, TheMouseIsFingerZeroUnlessATouchHasIt) {
  FingerSlots slots;
  EXPECT_EQ(slots.Acquire(FingerSlots::kMouse), 0);
  EXPECT_EQ(slots.Acquire({1, 5}), 1);
  slots.Release(FingerSlots::kMouse);
  EXPECT_EQ(slots.Acquire({1, 6}), 0);
  // Ids 0 and 1 are held by touches, so the mouse takes 2; that makes three ids in use.
  EXPECT_EQ(slots.Acquire(FingerSlots::kMouse), 2);
  const auto used = slots.Used();
  EXPECT_EQ(std::count(used.begin(), used.end(), true), 3);
  slots.Clear();
  EXPECT_EQ(slots.Find({1, 5}), std::nullopt);
}

}  // namespace
