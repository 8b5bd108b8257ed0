/*
 * Pins down how the runner's command line turns into a RunnerArgs value or an error text.
 * ParseRunnerArgs takes a list of words and gives back either args or an error, so each test looks
 * at args first and only then reads the command and its options. Accepted lines are written as one
 * string and split by Words; refused ones are given as ready lists, since some hold empty words or
 * words with a space in them.
 */
#include "app/runner/RunnerArgs.h"

#include <gtest/gtest.h>

namespace {

using dh::app::ParseRunnerArgs;
using dh::app::PlayOptions;
using dh::app::RunnerArgs;
using dh::app::ScreenSize;

// Splits at single spaces with no quoting, so "play b" gives "play" and "b". Two spaces in a row
// would give an empty word between them, while one trailing space adds nothing.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t from = 0;
  while (from < line.size()) {
    const std::size_t space = line.find(' ', from);
    // For the last word space is npos, and substr cuts the oversized length off at the end of the
    // line.
    words.push_back(line.substr(from, space - from));
    // Without this stop, npos + 1 would wrap round to 0 and the loop would start over at the first
    // word.
    if (space == std::string::npos) break;
    from = space + 1;
  }
  return words;
}

TEST(RunnerArgsTest, PlayReadsEveryOption) {
  const auto parsed = ParseRunnerArgs(Words(
      "play content/main --scene 2 --script s.json --frames 30 --screen 1024x768 --seed 18446744073709551615 "
      "--dump d.json --log l.txt --events e.jsonl --png p.png"));
  ASSERT_TRUE(parsed.args) << parsed.error;
  ASSERT_EQ(parsed.args->command, RunnerArgs::Command::Play);
  const PlayOptions& o = parsed.args->play;
  EXPECT_EQ(o.build, "content/main");
  EXPECT_EQ(o.scene, 2);
  EXPECT_EQ(o.script, "s.json");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screen, (ScreenSize{1024, 768}));
  // The largest value 64 unsigned bits can hold; the refusals below try the number one above it.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.dump, "d.json");
  EXPECT_EQ(o.log, "l.txt");
  EXPECT_EQ(o.events, "e.jsonl");
  EXPECT_EQ(o.png, "p.png");
}

TEST(RunnerArgsTest, PlayLeavesWhatIsNotGivenUnset) {
  const auto parsed = ParseRunnerArgs(Words("play b"));
  ASSERT_TRUE(parsed.args) << parsed.error;
  const PlayOptions& o = parsed.args->play;
  EXPECT_FALSE(o.scene || o.script || o.frames || o.screen || o.dump || o.log || o.events || o.png);
  // The seed has a default instead of an unset state, which is why it is missing from the line
  // above.
  EXPECT_EQ(o.seed, 1u);
}

TEST(RunnerArgsTest, CheckAndHelp) {
  const auto check = ParseRunnerArgs(Words("check content/main"));
  ASSERT_TRUE(check.args) << check.error;
  EXPECT_EQ(check.args->command, RunnerArgs::Command::Check);
  EXPECT_EQ(check.args->build, "content/main");
  for (const char* help : {"--help", "-h", "help"}) {
    const auto parsed = ParseRunnerArgs({help});
    ASSERT_TRUE(parsed.args) << help;
    EXPECT_EQ(parsed.args->command, RunnerArgs::Command::Help);
  }
}

TEST(RunnerArgsTest, RefusesWhatItCannotTakeExactly) {
  struct Case {
    std::vector<std::string> args;
    // The opening of the error, not always the whole of it.
    std::string error;
  };
  // Numbers have to be plain digits from end to end: a sign, a fraction or a leading space is
  // refused. 99999999999999999999 does not fit in 64 bits and must be named as a bad frame count
  // rather than wrap to a small one that passes.
  const Case cases[] = {
      {{}, "no command given"},
      {{"run", "b"}, "unknown command 'run'"},
      {{"check"}, "check: the build folder is missing"},
      {{"check", ""}, "check: the build folder is empty"},
      {{"check", "a", "b"}, "check: unexpected argument 'b'"},
      {{"play"}, "play: the build folder is missing"},
      {{"play", "--scene", "1"}, "play: the build folder is missing"},
      {{"play", "b", "--scene"}, "play: --scene needs a value"},
      {{"play", "b", "--scene", "1", "--scene", "2"}, "play: --scene is given twice"},
      {{"play", "b", "--scenes", "1"}, "play: unknown option '--scenes'"},
      {{"play", "b", "extra"}, "play: unexpected argument 'extra'"},
      {{"play", "b", "--scene", "-1"}, "play: --scene: '-1' is not a build index"},
      {{"play", "b", "--scene", "1.5"}, "play: --scene: '1.5' is not a build index"},
      {{"play", "b", "--scene", " 1"}, "play: --scene: ' 1' is not a build index"},
      {{"play", "b", "--frames", "1000001"}, "play: --frames: '1000001' is not a frame count"},
      {{"play", "b", "--frames", "99999999999999999999"},
       "play: --frames: '99999999999999999999' is not a frame count"},
      {{"play", "b", "--screen", "1024"}, "play: --screen: '1024' is not a screen size"},
      {{"play", "b", "--screen", "0x768"}, "play: --screen: '0x768' is not a screen size"},
      {{"play", "b", "--screen", "1024x768x2"}, "play: --screen: '1024x768x2' is not a screen size"},
      {{"play", "b", "--screen", "9000x768"}, "play: --screen: '9000x768' is not a screen size"},
      {{"play", "b", "--seed", "-3"}, "play: --seed: '-3' is not a seed"},
      {{"play", "b", "--seed", "18446744073709551616"}, "play: --seed: '18446744073709551616' is not a seed"},
      {{"play", "b", "--png", ""}, "play: --png: the file name is empty"},
      {{"help", "me"}, "help: unexpected argument 'me'"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseRunnerArgs(c.args);
    EXPECT_FALSE(parsed.args) << c.error;
    // Cutting the error to the length of the expected text lets more follow it; an error that is
    // shorter than expected still fails.
    EXPECT_EQ(parsed.error.substr(0, c.error.size()), c.error);
  }
}

}  // namespace
