/*
 * Counts contacts per object, so that one touching with several colliders counts as gone only when
 * its last contact ends.
 */
#include "game/core/OverlapCount.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void OverlapCount::Enter(dh::GameObject& object) {
  // Objects destroyed with their scene end no contact: their entries go here.
  std::erase_if(counts_, [](const auto& entry) { return !entry.first; });
  auto found =
      std::find_if(counts_.begin(), counts_.end(), [&](const auto& e) { return e.first == &object; });
  if (found == counts_.end())
    counts_.emplace_back(&object, 1);
  else
    found->second += 1;
}

bool OverlapCount::Exit(dh::GameObject& object) {
  auto found =
      std::find_if(counts_.begin(), counts_.end(), [&](const auto& e) { return e.first == &object; });
  // An object with no entry counts as already gone.
  if (found == counts_.end()) return true;
  // After two Enter calls, the first Exit leaves 1 and returns false; the second returns true.
  if (--found->second > 0) return false;
  counts_.erase(found);
  return true;
}
