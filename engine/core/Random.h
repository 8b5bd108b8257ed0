#pragma once
// The world's seeded random source. Results depend only on the seed, so a scripted session
// replays exactly.
#include <cstdint>

namespace dh {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// A number in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  uint64_t Next();

 private:
  uint64_t state_[2];
};

}  // namespace dh
