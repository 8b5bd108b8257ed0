#pragma once
// The touching pairs. A contact exists exactly while its two proxies overlap and may pair; each
// proxy threads its contacts on a list so that a moving or leaving proxy finds its own in O(own),
// which is also how the step tells an existing pair from a new one; an index by pair answers
// whether two given proxies touch in O(1).
// Slots are reused; a generation count tells a queued event that its contact has gone meanwhile.
#include <cstdint>
#include <vector>

#include "engine/physics/ContactPairIndex.h"

namespace dh {

/// Touching proxy pairs with per-proxy lists and a list in a fixed order.
class ContactTable {
 public:
  struct Contact {
    int32_t proxy[2] = {-1, -1};
    int32_t next[2] = {-1, -1};
    int32_t prev[2] = {-1, -1};
    uint32_t generation = 0;
    int32_t liveIndex = -1;  // position in Live(); -1 while the slot is free
    uint64_t beganStep = 0;
    uint64_t checkedStep = 0;
    uint8_t notified = 0;  // bit i: side i has been told the contact began
  };

  /// A new contact; `a` becomes side 0.
  int32_t Add(int32_t a, int32_t b, uint64_t step);
  void Remove(int32_t index);
  Contact& At(int32_t index) { return contacts_[index]; }
  const Contact& At(int32_t index) const { return contacts_[index]; }
  bool IsCurrent(int32_t index, uint32_t generation) const {
    const Contact& c = contacts_[index];
    return c.liveIndex >= 0 && c.generation == generation;
  }
  /// The first contact of a proxy's list; follow it with NextOf.
  int32_t FirstOf(int32_t proxy) const;
  int32_t NextOf(int32_t index, int32_t proxy) const;
  /// The proxy on the other side of a contact of `proxy`.
  int32_t OtherOf(int32_t index, int32_t proxy) const {
    const Contact& c = contacts_[index];
    return c.proxy[0] == proxy ? c.proxy[1] : c.proxy[0];
  }
  /// The contact between two proxies, or -1.
  int32_t Find(int32_t a, int32_t b) const { return pairs_.Find(a, b); }
  /// Every contact, in the order they began (ends swap the last one into the gap).
  const std::vector<int32_t>& Live() const { return live_; }
  std::size_t Count() const { return live_.size(); }

 private:
  static int Side(const Contact& c, int32_t proxy) { return c.proxy[0] == proxy ? 0 : 1; }
  void Link(int32_t index, int side);
  void Unlink(int32_t index, int side);

  std::vector<Contact> contacts_;
  std::vector<int32_t> free_;
  std::vector<int32_t> live_;
  std::vector<int32_t> heads_;  // per proxy
  ContactPairIndex pairs_;
};

}  // namespace dh
