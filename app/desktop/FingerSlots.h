#pragma once
// Touch screens name fingers by large, changing numbers (per device, per touch); the game wants
// finger ids 0-9 that stay the same while a finger is down. A finger gets the lowest free id when
// it goes down and gives it back when it lifts; an eleventh finger is ignored until one lifts.
// The mouse asks for id 0, and gets the lowest free id if a finger has it already.
#include <array>
#include <cstdint>
#include <optional>

namespace dh::app {

/// Stable finger ids 0-9 for the fingers (and the mouse) that are down.
class FingerSlots {
 public:
  static constexpr int kCount = 10;

  struct Key {
    int64_t device = 0;
    int64_t finger = 0;
    bool operator==(const Key&) const = default;
  };
  static constexpr Key kMouse{-1, -1};

  /// A new id for a finger going down; nothing when all ten are in use (or it is down already).
  std::optional<int> Acquire(Key key);
  /// The id of a finger that is down.
  std::optional<int> Find(Key key) const;
  /// Frees the finger's id and says which it was.
  std::optional<int> Release(Key key);
  /// Every finger that is down, by id (for cancelling them all).
  std::array<bool, kCount> Used() const;
  void Clear() { slots_ = {}; }

 private:
  std::array<std::optional<Key>, kCount> slots_;
};

}  // namespace dh::app
