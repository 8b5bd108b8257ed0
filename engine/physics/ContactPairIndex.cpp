#include "engine/physics/ContactPairIndex.h"

#include <utility>

namespace dh {

uint64_t ContactPairIndex::Key(int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Fibonacci hashing spreads the neighbouring ids of one heap over the whole table.
std::size_t ContactPairIndex::Home(uint64_t key) const {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

void ContactPairIndex::Insert(int32_t a, int32_t b, int32_t contact) {
  if (2 * (size_ + 1) > slots_.size()) Grow();
  const uint64_t key = Key(a, b);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Home(key);
  while (slots_[i].key != kEmpty) i = (i + 1) & mask;
  slots_[i] = {key, contact};
  ++size_;
}

int32_t ContactPairIndex::Find(int32_t a, int32_t b) const {
  if (slots_.empty()) return -1;
  const uint64_t key = Key(a, b);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Home(key); slots_[i].key != kEmpty; i = (i + 1) & mask)
    if (slots_[i].key == key) return slots_[i].contact;
  return -1;
}

// Backward-shift deletion: every later entry of the run that could live in the gap moves into it.
void ContactPairIndex::Erase(int32_t a, int32_t b) {
  if (slots_.empty()) return;
  const uint64_t key = Key(a, b);
  const std::size_t mask = slots_.size() - 1;
  std::size_t gap = Home(key);
  while (slots_[gap].key != key) {
    if (slots_[gap].key == kEmpty) return;
    gap = (gap + 1) & mask;
  }
  for (std::size_t next = (gap + 1) & mask; slots_[next].key != kEmpty; next = (next + 1) & mask) {
    const std::size_t home = Home(slots_[next].key);
    // The entry at `next` may move back to `gap` unless its home lies after the gap, up to `next`.
    const bool homeInBetween = gap <= next ? (gap < home && home <= next) : (gap < home || home <= next);
    if (homeInBetween) continue;
    slots_[gap] = slots_[next];
    gap = next;
  }
  slots_[gap] = Slot{};
  --size_;
}

void ContactPairIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.key == kEmpty) continue;
    std::size_t i = Home(s.key);
    while (slots_[i].key != kEmpty) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

}  // namespace dh
