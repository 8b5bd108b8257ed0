/*
 * Each draw picks evenly from the entries not remembered, falls back to those differing from the
 * last draw, then records its result for the next call.
 */
#include "game/core/RecentDraws.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace {

int Pick(const std::vector<int>& candidates, dh::Random& random) {
  return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

int RecentDraws::Draw(int count, dh::Random& random) {
  if (count <= 0) return -1;
  // A count of 5 leaves 0 to 3 drawable.
  const int drawable = count == 1 ? 1 : count - 1;
  std::vector<int> fresh, notLast;
  for (int i = 0; i < drawable; ++i) {
    if (!Recent(i)) fresh.push_back(i);
    if (i != last_[0]) notLast.push_back(i);
  }
  const int drawn = !fresh.empty() ? Pick(fresh, random) : !notLast.empty() ? Pick(notLast, random) : 0;
  Remember(drawn);
  return drawn;
}

bool RecentDraws::Recent(int index) const {
  return std::find(last_.begin(), last_.end(), index) != last_.end();
}

void RecentDraws::Remember(int index) {
  // Moving from the back keeps each older draw from being overwritten; the fifth drops out.
  std::move_backward(last_.begin(), last_.end() - 1, last_.end());
  last_[0] = index;
}
