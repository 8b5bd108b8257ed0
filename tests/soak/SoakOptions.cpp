/*
 * Turns the command line and DH_SOAK_SECONDS into a SoakOptions, or into one error sentence.
 * ParseOptions reads the environment first, then walks the flags and sends numeric text through
 * Number, after which each flag applies its own range test. The durations stay apart until the
 * flags are read, since only then is it known which source wins. The first mistake ends the parse.
 */
#include "SoakOptions.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace soak {

namespace {

// A number in full, or nothing: "12abc" and "" are mistakes, not 12 and 0.
template <class T>
std::optional<T> Number(const std::string& text) {
  // The std conversions throw when there are no digits or the number does not fit, so "abc" and,
  // for an int, "99999999999" both end in the catch as nullopt.
  try {
    std::size_t used = 0;
    T value;
    if constexpr (std::is_same_v<T, double>)
      value = std::stod(text, &used);
    else if constexpr (std::is_same_v<T, uint64_t>)
      value = std::stoull(text, &used);
    else if constexpr (std::is_same_v<T, long long>)
      value = std::stoll(text, &used);
    else
      value = std::stoi(text, &used);
    // `used` counts leading blanks too: " 12" passes with 3 of 3, while "12 " stops at 2 of 3 and
    // is refused.
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

const char* Usage() {
  return "usage: dh_soak [--build FOLDER] [--seconds S] [--seed SEED] [--episode-frames N]\n"
         "               [--jobs N] [--total-frames N] [--keep-going] [--frames N]\n"
         "  --seconds S         keep playing new episodes for S seconds of wall time; without it\n"
         "                      DH_SOAK_SECONDS, else --default-seconds, else 10\n"
         "  --seed SEED         seed of the first episode; episode k plays seed SEED+k\n"
         "  --episode-frames N  frames per episode (default 6000)\n"
         "  --jobs N            play N episodes at once, each job in a process of its own; job k\n"
         "                      (from 0) plays seeds SEED+k, SEED+k+N, ... (default 1)\n"
         "  --total-frames N    play N frames in all (shared among the jobs), however long it takes\n"
         "  --keep-going        after an episode that fails, play on with the job's next seed\n"
         "                      (the run still fails, and names every failed episode)\n"
         "  --frames N          replay: one episode of N frames from --seed, then stop\n";
}

std::optional<SoakOptions> ParseOptions(int argc, char** argv, std::string& error) {
  SoakOptions options;
  // Kept apart so that the order of the flags does not matter: with DH_SOAK_SECONDS=30,
  // --default-seconds 5 gives 30, and adding --seconds 2 gives 2.
  std::optional<double> seconds, defaultSeconds, envSeconds;
  // An unset or empty variable counts as absent. A bad one ends the parse here, even if --seconds
  // or --help follows.
  if (const char* env = std::getenv("DH_SOAK_SECONDS"); env && *env) {
    envSeconds = Number<double>(env);
    if (!envSeconds || *envSeconds < 0) {
      error = "DH_SOAK_SECONDS must be a number of seconds, not '" + std::string(env) + "'";
      return std::nullopt;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help") {
      // Help also returns nullopt; the empty sentence is what tells it from a mistake.
      error.clear();
      return std::nullopt;
    }
    if (flag == "--keep-going") {
      options.keepGoing = true;
      continue;
    }
    // Flags that take no value must be handled above this test, or one standing last would be
    // refused here.
    if (i + 1 >= argc) {
      error = "'" + std::string(flag) + "' needs a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    bool ok = true;
    if (flag == "--build") {
      options.build = value;
    } else if (flag == "--seconds" || flag == "--default-seconds") {
      auto v = Number<double>(value);
      ok = v && *v >= 0;
      if (ok) (flag == "--seconds" ? seconds : defaultSeconds) = v;
    } else if (flag == "--seed") {
      auto v = Number<uint64_t>(value);
      ok = v.has_value();
      if (ok) options.seed = *v;
    } else if (flag == "--episode-frames" || flag == "--frames") {
      auto v = Number<int>(value);
      ok = v && *v > 0;
      if (ok && flag == "--frames") options.frames = *v;
      if (ok && flag == "--episode-frames") options.episodeFrames = *v;
    } else if (flag == "--jobs") {
      auto v = Number<int>(value);
      ok = v && *v > 0 && *v <= 256;
      if (ok) options.jobs = *v;
    } else if (flag == "--total-frames") {
      auto v = Number<long long>(value);
      ok = v && *v > 0;
      if (ok) options.totalFrames = *v;
    } else {
      error = "unknown option '" + std::string(flag) + "'";
      return std::nullopt;
    }
    if (!ok) {
      error = "'" + value + "' is not a valid value for " + std::string(flag);
      return std::nullopt;
    }
  }
  // An explicit --jobs 1 passes, being the same as the default.
  if (options.frames && (options.jobs > 1 || options.totalFrames)) {
    error = "--frames replays one episode: it takes neither --jobs nor --total-frames";
    return std::nullopt;
  }
  // The command line wins, then the environment, then the default the caller (CTest) chose.
  options.seconds = seconds.value_or(envSeconds.value_or(defaultSeconds.value_or(options.seconds)));
  return options;
}

}  // namespace soak
