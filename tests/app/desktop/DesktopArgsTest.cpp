/*
 * Parses argument lists, given without the program's name, and checks the two possible outcomes:
 * options, or no options and an error. Accepted lists show the values and the defaults of what was
 * left out. Refused lists show that a bad, missing, empty or repeated value is an error and is not
 * passed over.
 */
#include "app/desktop/DesktopArgs.h"

#include <gtest/gtest.h>

namespace {

using dh::app::ParseDesktopArgs;

TEST(DesktopArgsTest, ReadsBuildAndScene) {
  const auto none = ParseDesktopArgs({});
  ASSERT_TRUE(none.options);
  EXPECT_EQ(none.options->build, "");
  EXPECT_EQ(none.options->scene, 0);

  const auto both = ParseDesktopArgs({"--scene", "3", "--build", "content/tower"});
  ASSERT_TRUE(both.options) << both.error;
  EXPECT_EQ(both.options->build, "content/tower");
  EXPECT_EQ(both.options->scene, 3);
  // Asking for help is a successful parse with a flag set, not an error.
  EXPECT_TRUE(ParseDesktopArgs({"--help"}).options->help);

  const auto log = ParseDesktopArgs({"--log", "/tmp/play.log"});
  ASSERT_TRUE(log.options) << log.error;
  EXPECT_EQ(log.options->log, "/tmp/play.log");
  EXPECT_EQ(none.options->log, "");
}

TEST(DesktopArgsTest, RefusesWhatItCannotTakeExactly) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Note "-1": it is taken as the value of --scene and refused as an index, not reported as an
  // unknown option.
  const Case cases[] = {
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", "x"}, "--scene: 'x' is not a build index"},
      {{"--scene", "-1"}, "--scene: '-1' is not a build index"},
      {{"--scene", "1", "--scene", "2"}, "--scene is given twice"},
      {{"--build", ""}, "--build: the build folder is empty"},
      {{"--log"}, "--log needs a value"},
      {{"--log", ""}, "--log: the log file is empty"},
      {{"--log", "a", "--log", "b"}, "--log is given twice"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"content/main"}, "unexpected argument 'content/main'"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseDesktopArgs(c.args);
    EXPECT_FALSE(parsed.options) << c.error;
    // Only the beginning is compared, so the message may go on after the expected words.
    EXPECT_EQ(parsed.error.substr(0, c.error.size()), c.error);
  }
}

}  // namespace
