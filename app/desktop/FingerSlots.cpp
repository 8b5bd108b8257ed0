/*
 * Holds a fixed table in which a key's index is its finger id.
 */
#include "app/desktop/FingerSlots.h"

namespace dh::app {

std::optional<int> FingerSlots::Acquire(Key key) {
  // Refusing a key that is already down keeps keys unique, so Find and Release can stop at the
  // first match.
  if (Find(key)) return std::nullopt;
  if (key == kMouse && !slots_[0]) {
    slots_[0] = key;
    return 0;
  }
  for (int i = 0; i < kCount; ++i) {
    if (slots_[i]) continue;
    slots_[i] = key;
    return i;
  }
  return std::nullopt;
}

std::optional<int> FingerSlots::Find(Key key) const {
  for (int i = 0; i < kCount; ++i)
    if (slots_[i] && *slots_[i] == key) return i;
  return std::nullopt;
}

std::optional<int> FingerSlots::Release(Key key) {
  const std::optional<int> id = Find(key);
  // An ignored eleventh finger has no slot, so its lifting frees nothing.
  if (id) slots_[*id].reset();
  return id;
}

std::array<bool, FingerSlots::kCount> FingerSlots::Used() const {
  std::array<bool, kCount> used{};
  for (int i = 0; i < kCount; ++i) used[i] = slots_[i].has_value();
  return used;
}

}  // namespace dh::app
