/*
 * Turns the command line into RunnerArgs or a single error text, stopping at the first fault. The
 * options of play are driven by a table: each name leads to a reader that checks the value and
 * stores it in PlayOptions, returning an empty string when all is well. ParsePlay handles what the
 * options have in common, such as missing values and repeats. File names are taken as given here;
 * RunPlay looks at the paths later.
 */
#include "app/runner/RunnerArgs.h"

#include "app/common/WholeNumber.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

namespace dh::app {

namespace {

std::optional<uint64_t> ParseSeed(const std::string& text) {
  uint64_t value = 0;
  // The first character has to be a digit, which refuses "-1", "+5" and a leading space.
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit without calling it an error, so "12x"
  // is caught by the end position. 18446744073709551616, one past the largest seed, is caught by
  // the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One option of `play`: reads its value into the options, or says what is wrong with it.
using OptionReader = std::function<std::string(const std::string& value, PlayOptions& options)>;

// `what` is the noun the message uses: "abc" for --frames gives "'abc' is not a frame count" and
// then the range. `into` is written only when the number is accepted.
std::string ReadInt(const std::string& value, std::optional<int>& into, int max, const char* what) {
  const auto n = ParseWholeNumber(value, 0, max);
  if (!n) return "'" + value + "' is not " + what + " (a whole number from 0 to " + std::to_string(max) + ")";
  into = static_cast<int>(*n);
  return {};
}

std::string ReadText(const std::string& value, std::optional<std::string>& into) {
  if (value.empty()) return "the file name is empty";
  into = value;
  return {};
}

const std::map<std::string, OptionReader>& PlayOptionReaders() {
  // Built once, on the first call. The readers capture nothing and write only to the options
  // handed to them, so the table can serve one parse after another.
  static const std::map<std::string, OptionReader> readers{
      {"--scene",
       [](const std::string& v, PlayOptions& o) {
         return ReadInt(v, o.scene, std::numeric_limits<int>::max(), "a build index");
       }},
      {"--frames", [](const std::string& v,
                      PlayOptions& o) { return ReadInt(v, o.frames, kMaxFrames, "a frame count"); }},
      {"--screen",
       [](const std::string& v, PlayOptions& o) -> std::string {
         o.screen = ParseScreenSize(v);
         if (o.screen) return {};
         return "'" + v + "' is not a screen size (WxH, each from 1 to " + std::to_string(kMaxScreenSide) +
                ")";
       }},
      {"--seed",
       [](const std::string& v, PlayOptions& o) -> std::string {
         const auto seed = ParseSeed(v);
         if (!seed) return "'" + v + "' is not a seed (a whole number from 0 to 18446744073709551615)";
         o.seed = *seed;
         return {};
       }},
      {"--script", [](const std::string& v, PlayOptions& o) { return ReadText(v, o.script); }},
      {"--dump", [](const std::string& v, PlayOptions& o) { return ReadText(v, o.dump); }},
      {"--log", [](const std::string& v, PlayOptions& o) { return ReadText(v, o.log); }},
      {"--events", [](const std::string& v, PlayOptions& o) { return ReadText(v, o.events); }},
      {"--png", [](const std::string& v, PlayOptions& o) { return ReadText(v, o.png); }},
  };
  return readers;
}

ParsedArgs Fail(std::string error) {
  // Callers tell failure by the missing args, not by the text.
  return {std::nullopt, std::move(error)};
}

ParsedArgs ParseCheck(const std::vector<std::string>& args) {
  // args[0] is the command itself, so the folder is args[1] and a good command line has exactly
  // two entries.
  if (args.size() < 2) return Fail("check: the build folder is missing");
  if (args.size() > 2) return Fail("check: unexpected argument '" + args[2] + "'");
  if (args[1].empty()) return Fail("check: the build folder is empty");
  RunnerArgs parsed;
  parsed.command = RunnerArgs::Command::Check;
  parsed.build = args[1];
  return {parsed, {}};
}

ParsedArgs ParsePlay(const std::vector<std::string>& args) {
  // An option in the folder's place means the folder was forgotten, as in "play --scene 1". A
  // folder whose name does start with two dashes can be given as "./--name".
  if (args.size() < 2 || args[1].starts_with("--")) return Fail("play: the build folder is missing");
  if (args[1].empty()) return Fail("play: the build folder is empty");
  RunnerArgs parsed;
  parsed.command = RunnerArgs::Command::Play;
  parsed.play.build = args[1];
  std::map<std::string, bool> seen;
  // Options and values come in pairs, so whatever follows an option is its value, even when it
  // looks like an option: "--log --dump" names a log file called "--dump".
  for (std::size_t i = 2; i < args.size(); i += 2) {
    const std::string& option = args[i];
    auto reader = PlayOptionReaders().find(option);
    if (reader == PlayOptionReaders().end()) {
      if (option.starts_with("-")) return Fail("play: unknown option '" + option + "'");
      return Fail("play: unexpected argument '" + option + "'");
    }
    if (i + 1 >= args.size()) return Fail("play: " + option + " needs a value");
    // Looking up an option for the first time adds it as false, so only a second use is refused.
    if (seen[option]) return Fail("play: " + option + " is given twice");
    seen[option] = true;
    if (std::string error = reader->second(args[i + 1], parsed.play); !error.empty())
      return Fail("play: " + option + ": " + error);
  }
  return {parsed, {}};
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(const std::string& text) {
  // The first x divides the text: "1280x720" gives 1280 and 720. An uppercase X is not found, so
  // "1280X720" is refused.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto w = ParseWholeNumber(text.substr(0, x), 1, kMaxScreenSide);
  const auto h = ParseWholeNumber(text.substr(x + 1), 1, kMaxScreenSide);
  if (!w || !h) return std::nullopt;
  return ScreenSize{static_cast<int>(*w), static_cast<int>(*h)};
}

ParsedArgs ParseRunnerArgs(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    if (args.size() > 1) return Fail(command + ": unexpected argument '" + args[1] + "'");
    // Relies on Help being the command that a default RunnerArgs holds.
    return {RunnerArgs{}, {}};
  }
  if (command == "check") return ParseCheck(args);
  if (command == "play") return ParsePlay(args);
  return Fail("unknown command '" + command + "'");
}

// Written by hand apart from the reader table, so a new option needs an entry in both.
std::string RunnerUsage() {
  return "usage: dollhouse-run check BUILD_DIR\n"
         "       dollhouse-run play BUILD_DIR [--scene N] [--script FILE] [--frames N] [--screen WxH]\n"
         "                          [--seed N] [--dump FILE] [--log FILE] [--events FILE] [--png FILE]\n"
         "check: reports every problem of every scene of the build; exit 0 when there are none, 1 "
         "otherwise.\n"
         "play:  loads scene N (default 0), runs the script (or N frames at 60 per second), then writes\n"
         "       the outputs asked for; exit 0 when every expect held, 3 when one failed, 2 for bad\n"
         "       arguments, a bad script or a bad build.\n";
}

}  // namespace dh::app
