#pragma once
// The command line of `dollhouse-run`. Scenario tests, benchmarks and bug reports are built on
// it, so it is parsed strictly: an unknown option, a missing value, a value given twice or a
// number that is not exactly a number in range is refused with a message, never guessed at.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dh::app {

/// Most frames one run (or one script step) may ask for: over four hours of game time.
inline constexpr int kMaxFrames = 1000000;
/// Largest screen side in pixels that a run may ask for.
inline constexpr int kMaxScreenSide = 8192;

struct ScreenSize {
  int width = 0, height = 0;
  bool operator==(const ScreenSize&) const = default;
};

/// What `dollhouse-run play` was asked to do.
struct PlayOptions {
  std::string build;
  std::optional<int> scene;
  std::optional<std::string> script;
  std::optional<int> frames;
  std::optional<ScreenSize> screen;
  uint64_t seed = 1;
  std::optional<std::string> dump, log, events, png;
};

struct RunnerArgs {
  enum class Command { Help, Check, Play };
  Command command = Command::Help;
  std::string build;  ///< check
  PlayOptions play;
};

/// The parsed command line, or a message saying what is wrong with it.
struct ParsedArgs {
  std::optional<RunnerArgs> args;
  std::string error;
};

/// Parses the arguments after the program name.
ParsedArgs ParseRunnerArgs(const std::vector<std::string>& args);
/// How to call the runner, for --help and for mistakes.
std::string RunnerUsage();

/// "WxH" with both sides from 1 to kMaxScreenSide.
std::optional<ScreenSize> ParseScreenSize(const std::string& text);

}  // namespace dh::app
