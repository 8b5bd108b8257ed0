#pragma once
// What a soak run played, summed over its episodes and over its jobs.
#include <string>

namespace soak {

struct SoakTotals {
  long long episodes = 0;
  long long frames = 0;
  long long loads = 0;
  long long dollFrames = 0;        ///< frames in which a finger held a doll
  long long propFrames = 0;        ///< frames in which a finger held a prop
  long long propsSwitchedOff = 0;  ///< props thrown away
  long long failed = 0;            ///< episodes that broke an invariant

  void Add(const SoakTotals& other);
  /// One line of whole numbers, as a job hands its totals to the run that started it.
  std::string ToLine() const;
  /// The totals of a line written by ToLine; false (and nothing changed) for any other text.
  bool FromLine(const std::string& line);
};

}  // namespace soak
