/*
 * Sums the soak counters and carries them as a line of seven whole numbers, whose order ToLine and
 * FromLine must share.
 */
#include "SoakTotals.h"

#include <sstream>

namespace soak {

void SoakTotals::Add(const SoakTotals& other) {
  episodes += other.episodes;
  frames += other.frames;
  loads += other.loads;
  dollFrames += other.dollFrames;
  propFrames += other.propFrames;
  propsSwitchedOff += other.propsSwitchedOff;
  failed += other.failed;
}

std::string SoakTotals::ToLine() const {
  std::ostringstream line;
  line << episodes << ' ' << frames << ' ' << loads << ' ' << dollFrames << ' ' << propFrames << ' '
       << propsSwitchedOff << ' ' << failed << '\n';
  return line.str();
}

bool SoakTotals::FromLine(const std::string& line) {
  std::istringstream in(line);
  // Read into a copy so that a refused line leaves these totals alone. The final newline may
  // follow the seventh number, but an eighth number fails the end test.
  SoakTotals read;
  in >> read.episodes >> read.frames >> read.loads >> read.dollFrames >> read.propFrames >>
      read.propsSwitchedOff >> read.failed;
  if (!in) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  *this = read;
  return true;
}

}  // namespace soak
