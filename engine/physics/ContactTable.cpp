/*
 * Stores contacts in reusable slots, each threaded on two doubly linked lists, where next[i] and
 * prev[i] belong to the list of proxy[i]. Add and Remove update those lists, the live list and the
 * pair index together.
 */
#include "engine/physics/ContactTable.h"

#include <algorithm>

namespace dh {

int32_t ContactTable::Add(int32_t a, int32_t b, uint64_t step) {
  int32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int32_t>(contacts_.size());
    contacts_.emplace_back();
  }
  Contact& c = contacts_[index];
  c.proxy[0] = a;
  c.proxy[1] = b;
  c.beganStep = c.checkedStep = step;
  c.notified = 0;
  c.liveIndex = static_cast<int32_t>(live_.size());
  live_.push_back(index);
  // Proxy ids index heads_ directly: the pair (3, 7) needs 8 entries.
  const auto needed = static_cast<std::size_t>(std::max(a, b)) + 1;
  if (heads_.size() < needed) heads_.resize(needed, -1);
  Link(index, 0);
  Link(index, 1);
  pairs_.Insert(a, b, index);
  return index;
}

void ContactTable::Remove(int32_t index) {
  Contact& c = contacts_[index];
  if (c.liveIndex < 0) return;
  pairs_.Erase(c.proxy[0], c.proxy[1]);
  Unlink(index, 0);
  Unlink(index, 1);
  // Swap and pop: removing A from [A, B, C] leaves [C, B]. If the contact is itself last, its
  // liveIndex must survive until after the pop.
  const int32_t moved = live_.back();
  live_[c.liveIndex] = moved;
  contacts_[moved].liveIndex = c.liveIndex;
  live_.pop_back();
  c.liveIndex = -1;
  // Add keeps this count, so a queued event cannot mistake the slot's next contact for its own.
  ++c.generation;
  free_.push_back(index);
}

int32_t ContactTable::FirstOf(int32_t proxy) const {
  return static_cast<std::size_t>(proxy) < heads_.size() ? heads_[proxy] : -1;
}

int32_t ContactTable::NextOf(int32_t index, int32_t proxy) const {
  const Contact& c = contacts_[index];
  return c.next[Side(c, proxy)];
}

void ContactTable::Link(int32_t index, int side) {
  Contact& c = contacts_[index];
  const int32_t proxy = c.proxy[side];
  const int32_t head = heads_[proxy];
  c.prev[side] = -1;
  c.next[side] = head;
  if (head >= 0) {
    Contact& h = contacts_[head];
    // The neighbour may hold this proxy on its other side.
    h.prev[Side(h, proxy)] = index;
  }
  heads_[proxy] = index;
}

void ContactTable::Unlink(int32_t index, int side) {
  Contact& c = contacts_[index];
  const int32_t proxy = c.proxy[side];
  if (c.prev[side] >= 0) {
    Contact& p = contacts_[c.prev[side]];
    p.next[Side(p, proxy)] = c.next[side];
  } else {
    // Without a predecessor this contact was the list's head.
    heads_[proxy] = c.next[side];
  }
  if (c.next[side] >= 0) {
    Contact& n = contacts_[c.next[side]];
    n.prev[Side(n, proxy)] = c.prev[side];
  }
  c.prev[side] = c.next[side] = -1;
}

}  // namespace dh
