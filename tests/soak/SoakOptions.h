#pragma once
// What one soak run does: which build, how long, from which seed. Read from the command line, with
// the duration also taken from DH_SOAK_SECONDS so that CTest and CI can set it without arguments.
#include <cstdint>
#include <optional>
#include <string>

namespace soak {

struct SoakOptions {
  std::string build;                     ///< build folder; empty: the shipped main build, else the soak's own
  double seconds = 10;                   ///< wall-clock time to keep starting new episodes
  uint64_t seed = 1;                     ///< seed of the first episode; each later episode takes the next
  int episodeFrames = 6000;              ///< frames per episode (100 s of game time at 60 frames a second)
  std::optional<int> frames;             ///< replay: exactly one episode of this many frames, from `seed`
  int jobs = 1;                          ///< episodes played at once, each job in a process of its own
  bool keepGoing = false;                ///< after an episode that fails, play on with the next seed
  std::optional<long long> totalFrames;  ///< play this many frames in all, instead of for `seconds`
};

/// The options, or an error sentence in `error` (and nullopt) for a bad command line.
std::optional<SoakOptions> ParseOptions(int argc, char** argv, std::string& error);

/// The usage text printed for --help and after a bad command line.
const char* Usage();

}  // namespace soak
