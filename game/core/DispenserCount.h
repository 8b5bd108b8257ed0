#pragma once
// Dispensers hand out a fixed supply; whatever scene data or the play state say, the count they
// work with stays within that supply.
#include <algorithm>

/// `count` kept within 0 .. `supply`.
constexpr int DispenserCount(int count, int supply) {
  return std::clamp(count, 0, supply);
}
