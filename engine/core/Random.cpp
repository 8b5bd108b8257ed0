/*
 * Generates repeatable pseudo-random numbers from two 64-bit words of state. Seed fills both
 * words, and each draw through Next replaces them, so the order and number of draws affect all
 * later results.
 */
#include "engine/core/Random.h"

namespace dh {

// Advances x in place, which is why two calls in Seed yield two different words and never the
// all-zero state that xorshift cannot leave.
static uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xorshift128+: small, fast and the same on every platform.
uint64_t Random::Next() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range uses up no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, since the span of two ints can exceed an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Keeps 53 bits, which a double holds exactly; dividing by the largest such value makes 1
  // reachable.
  double unit = static_cast<double>(Next() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace dh
