#pragma once
// Finds the contact of a pair of proxies in O(1), so that asking whether two colliders touch costs
// the same in a heap of props as between two alone (walking a proxy's contact list would cost as
// many steps as it has neighbours). Open addressing with linear probing; erasing shifts the
// following entries back, so there are no tombstones and lookups stay short after many ends.
#include <cstdint>
#include <vector>

namespace dh {

/// Map from an unordered pair of proxy ids to the index of their contact.
class ContactPairIndex {
 public:
  /// Records the pair (a, b); it must not be recorded already.
  void Insert(int32_t a, int32_t b, int32_t contact);
  void Erase(int32_t a, int32_t b);
  /// The contact recorded for the pair, or -1.
  int32_t Find(int32_t a, int32_t b) const;
  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    uint64_t key = kEmpty;
    int32_t contact = -1;
  };
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  static uint64_t Key(int32_t a, int32_t b);
  std::size_t Home(uint64_t key) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t size_ = 0;
};

}  // namespace dh
