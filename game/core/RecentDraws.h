#pragma once
// Surprise boxes draw their contents at random from a list, never one of the last five drawn by any
// box of the same kind this run. The last entry of a list is never drawn (a list's final template
// is the spare its author keeps). A short list runs out of entries to draw: then any entry but the
// one drawn last will do, and a list with a single drawable entry gives that one, so a draw always
// ends.
#include <array>

namespace dh {
class Random;
}

class RecentDraws {
 public:
  static constexpr int kRemembered = 5;
  /// What the memory holds before anything is drawn: an index no list takes.
  static constexpr int kNone = 1000;

  /// An index of a list of `count` entries (0 to count - 2, or 0 for a list of one), -1 for an
  /// empty list; it is remembered as the most recent draw.
  int Draw(int count, dh::Random& random);

  /// Entry 0 is the most recent draw, entry 4 the oldest.
  const std::array<int, kRemembered>& Remembered() const { return last_; }

 private:
  bool Recent(int index) const;
  void Remember(int index);

  std::array<int, kRemembered> last_{kNone, kNone, kNone, kNone, kNone};
};
