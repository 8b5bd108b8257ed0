/*
 * Runs the log against a string stream in place of the terminal and a file in a temporary folder.
 * Line writes to the file alone and Problem to the terminal alone, where a repeated text is told
 * once; Follow connects a world so that its log lines reach the file and its scene problems reach
 * both. Open must succeed before there is a file, but the log goes on working without one. The
 * last test checks where the default file lies, under changed environment variables.
 */
#include "app/desktop/DesktopLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/TempPath.h"

namespace {

using dh::app::DesktopLog;

// Binary mode keeps the bytes as written, so sizes can be compared; a file that cannot be opened
// reads as empty text.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DesktopLogTest : public ::testing::Test {
 protected:
  // Removing a folder that was never made is no error, so tests without a file need no special
  // case.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  const std::filesystem::path folder_ = dh::test::UniqueTempPath("desktop-log");
  std::ostringstream terminal_;
};

TEST_F(DesktopLogTest, GameLinesGoToTheFileAndEachProblemToTheTerminalOnce) {
  DesktopLog log(terminal_);
  std::string error;
  const std::filesystem::path file = folder_ / "state" / "dollhouse.log";
  // With true, Open makes the missing folders on the way, here both folder_ and "state".
  ASSERT_TRUE(log.Open(file, true, error)) << error;
  for (int press = 0; press < 3; ++press) log.Line("Trolley call from ontouchended ");
  log.Line("scenes/broken.json: not valid JSON (line 2, column 1)");
  // Problem does not write to the file: the text appears there once, from the Line call above, and
  // the cat picture's problem not at all. The terminal gets each text once, with the pointer to
  // the file only after the first.
  for (int press = 0; press < 3; ++press)
    log.Problem("scenes/broken.json: not valid JSON (line 2, column 1)");
  log.Problem("pictures/cat.png: not a picture");

  EXPECT_EQ(terminal_.str(),
            "scenes/broken.json: not valid JSON (line 2, column 1)\n"
            "(the game's whole log: " +
                file.string() +
                ")\n"
                "pictures/cat.png: not a picture\n");
  EXPECT_EQ(
      ReadFile(file),
      "Trolley call from ontouchended \nTrolley call from ontouchended \nTrolley call from ontouchended \n"
      "scenes/broken.json: not valid JSON (line 2, column 1)\n");
}

// A scene whose file has a problem, as a broken scene file reports it.
class BrokenScene : public dh::CodeScene {
 public:
  BrokenScene() : dh::CodeScene("broken", [](dh::World&) {}) {}
  // Returning any line here is what makes the load fail.
  std::vector<std::string> Prepare() override {
    return {"scenes/shop.json: /objects/0: unknown component type"};
  }
};

TEST_F(DesktopLogTest, AWorldsLinesGoToTheFileAndASceneThatCannotLoadToTheTerminalToo) {
  DesktopLog log(terminal_);
  std::string error;
  const std::filesystem::path file = folder_ / "dollhouse.log";
  ASSERT_TRUE(log.Open(file, true, error)) << error;
  dh::World world(1);
  // From here on the world's own log and its failed scene loads feed this log without direct calls
  // to Line or Problem.
  log.Follow(world);
  world.Scenes().SetBuild(
      {std::make_shared<dh::CodeScene>("start", [](dh::World&) {}), std::make_shared<BrokenScene>()});
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  world.GetLog().Write("Doll_Controller Switch error !!");
  // Both failed loads are kept in the file, while the terminal hears of the first only.
  for (int press = 0; press < 2; ++press) {  // the child presses the shop's button twice
    world.Scenes().LoadScene(1);
    world.Frame(1.0 / 60);
  }
  EXPECT_EQ(terminal_.str(),
            "scenes/shop.json: /objects/0: unknown component type\n"
            "(the game's whole log: " +
                file.string() + ")\n");
  EXPECT_EQ(ReadFile(file),
            "Doll_Controller Switch error !!\n"
            "scenes/shop.json: /objects/0: unknown component type\n"
            "scenes/shop.json: /objects/0: unknown component type\n");
}

TEST_F(DesktopLogTest, StartsAfreshAndStopsWhenFull) {
  std::filesystem::create_directories(folder_);
  const std::filesystem::path file = folder_ / "game.log";
  // The temporary stream is closed at the end of this statement, so the old line is on disk before
  // Open has to clear it.
  std::ofstream(file) << "a line of the last game\n";
  DesktopLog log(terminal_);
  std::string error;
  ASSERT_TRUE(log.Open(file, false, error)) << error;
  // With its newline each line takes exactly 64 KiB.
  const std::string line(64 * 1024 - 1, 'x');
  // Ten lines more than fit, so the limit is certainly reached.
  for (std::size_t n = 0; n < DesktopLog::kMaxFileBytes / (line.size() + 1) + 10; ++n) log.Line(line);
  const std::string text = ReadFile(file);
  EXPECT_EQ(text.find("a line of the last game"), std::string::npos);
  // The 100 bytes leave room for the closing notice, which may go past the limit.
  EXPECT_LE(text.size(), DesktopLog::kMaxFileBytes + 100);
  // The log may stop short of the limit by less than one whole line.
  EXPECT_GT(text.size(), DesktopLog::kMaxFileBytes - line.size() - 1);
  EXPECT_TRUE(text.ends_with("(the log is full: later lines are left out)\n"));
  EXPECT_EQ(terminal_.str(), "");
}

TEST_F(DesktopLogTest, TellsWhyAFileCannotBeTheLogAndPlaysOnWithout) {
  std::filesystem::create_directories(folder_);
  struct Case {
    std::filesystem::path file;
    std::string error;
  };
  // With false, Open makes no folders, so the missing parent is an error and is named in the
  // message.
  const Case cases[] = {
      {folder_, folder_.string() + ": is a folder, not a file the log can be written to"},
      {folder_ / "no" / "game.log", (folder_ / "no" / "game.log").string() +
                                        ": the log cannot be written there (no folder " +
                                        (folder_ / "no").string() + ")"},
  };
  for (const Case& c : cases) {
    // Every case has a new log but shares the terminal. What was already told is remembered per
    // log, so the same problem shows up twice below.
    DesktopLog log(terminal_);
    std::string error;
    EXPECT_FALSE(log.Open(c.file, false, error));
    EXPECT_EQ(error, c.error);
    log.Line("a line with nowhere to go");
    log.Problem("a problem");
  }
  EXPECT_EQ(terminal_.str(), "a problem\na problem\n");  // no log file to point at
}

TEST_F(DesktopLogTest, TheTerminalHearsOnlySoManyProblems) {
  DesktopLog log(terminal_);
  // The texts must differ, since a repeated one would be told only once and never reach the limit.
  for (std::size_t n = 0; n < DesktopLog::kMaxToldProblems + 5; ++n)
    log.Problem("problem " + std::to_string(n));
  const std::string text = terminal_.str();
  // Numbers start at 0, so the last one told is the limit less one. The newline in the search
  // keeps "problem 1" from matching "problem 10".
  EXPECT_NE(text.find("problem " + std::to_string(DesktopLog::kMaxToldProblems - 1) + "\n"),
            std::string::npos);
  EXPECT_EQ(text.find("problem " + std::to_string(DesktopLog::kMaxToldProblems) + "\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("(more problems than that: the rest are only in the game's log)\n"));
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied because setenv may invalidate the pointer from getenv. A null value
  // unsets the variable. Only the pointer to the name is kept, so the name must outlive the
  // object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultLogFileTest, LivesInTheUsersStateFolder) {
  struct Case {
    const char* state;
    const char* home;
    std::filesystem::path expected;
  };
  // An absolute state folder wins. A relative or empty one is passed over for .local/state under
  // the home folder, and with neither variable set there is no default file.
  const Case cases[] = {
      {"/st", "/home/u", "/st/dollhouse/dollhouse.log"},
      {"relative/st", "/home/u", "/home/u/.local/state/dollhouse/dollhouse.log"},
      {"", "/home/u", "/home/u/.local/state/dollhouse/dollhouse.log"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Both variables are put back at the end of each pass, so no case sees the values of the one
    // before.
    ScopedEnv state("XDG_STATE_HOME", c.state);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(dh::app::DefaultLogFile(), c.expected) << (c.state ? c.state : "(unset)");
  }
}

}  // namespace
