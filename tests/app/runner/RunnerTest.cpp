/*
 * Drives the whole runner in process through RunRunner, with the same words a command line would
 * have, and checks its exit code, both output streams and the files it leaves in a scratch folder.
 * The exit codes form the contract: 0 for success, 1 when check finds problems, 2 for arguments,
 * scripts, builds or scene loads that are refused, and 3 when an expect of a script does not hold.
 * A failed expect still lets the outputs be written, while a refusal with 2 must leave none
 * behind.
 */
#include "app/runner/Runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/AppTestKit.h"
#include "engine/scene/Json.h"

namespace {

using dh::app::RunRunner;

// Adds running and path helpers to the scratch folder, whose Write, Read and Files the tests use
// to set up input and look at results. GoogleTest makes a new fixture object for each test, so the
// streams do not carry over between tests.
class RunnerTest : public apptest::ScratchFolder {
 protected:
  // Empties both streams first, so that out and err hold the text of the latest run only and a
  // test may call this several times.
  int Run(std::vector<std::string> args) {
    out.str({});
    err.str({});
    return RunRunner(args, out, err);
  }
  std::string Tiny() const { return apptest::Fixture("tiny").string(); }
  std::string At(const std::string& name) const { return (folder / name).string(); }

  // Width and height from a PNG's header.
  static std::pair<int, int> PngSize(const std::string& bytes) {
    // Reads four bytes with the highest first, as PNG stores its numbers: 00 00 02 80 gives 2 *
    // 256 + 128 = 640. The casts matter where char is signed, since a byte such as 80 would
    // otherwise turn negative and spoil the higher bits.
    auto word = [&](std::size_t at) {
      return (static_cast<unsigned char>(bytes[at]) << 24) |
             (static_cast<unsigned char>(bytes[at + 1]) << 16) |
             (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // The signature takes 8 bytes and the header chunk's length and type another 8, which puts the
    // width at 16 and the height at 20, so 24 bytes must be there before word may read them.
    // Anything else gives 0 by 0, which matches no size the tests expect.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    return {word(16), word(20)};
  }

  std::ostringstream out, err;
};

// Check does not stop at the first problem: the broken build has three in two files, and all of
// them must come out of a single run. They are the result of the command and so go to out, not
// err.
TEST_F(RunnerTest, CheckReportsEveryProblemOfABuild) {
  EXPECT_EQ(Run({"check", Tiny()}), 0);
  EXPECT_NE(out.str().find("no problems"), std::string::npos);

  EXPECT_EQ(Run({"check", apptest::Fixture("broken").string()}), 1);
  EXPECT_NE(out.str().find("broken/room.json: /objects/1/components/0/fields/sortingLayerName: "),
            std::string::npos)
      << out.str();
  EXPECT_NE(
      out.str().find("broken/room.json: /objects/1/components/1/type: there is no component type 'Teapot'"),
      std::string::npos)
      << out.str();
  // A build of its own layers only is told which layers the game draws dolls and props on.
  EXPECT_NE(out.str().find("broken/build.json: the sorting layers 'Selected', 'Characters', 'Props', "
                           "'Furniture', 'HiddenDoll', 'CharacterDrawer', 'HiddenShelves03', "
                           "'HiddenShelves02', 'Shelves00', 'Shelves', 'Floor01..Floor36', "
                           "'Staircase01..Staircase03' are not listed"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("3 problems"), std::string::npos);

  // A folder that does not exist counts as a problem found, so check gives 1 here where play gives
  // 2.
  EXPECT_EQ(Run({"check", At("nowhere")}), 1);
}

TEST_F(RunnerTest, PlayWritesEveryOutputWhole) {
  const auto script = Write("s.json", R"({"screen": [640, 400], "steps": [{"press": "ui/go"}, {"tap": "bed"},
    {"expect": {"object": "bed/pillow", "active": true}}]})");
  ASSERT_EQ(Run({"play", Tiny(), "--script", script.string(), "--frames", "3", "--dump", At("dump.json"),
                 "--log", At("log.txt"), "--events", At("events.jsonl"), "--png", At("frame.png")}),
            0)
      << err.str();
  // Three of the six frames come from --frames, played after the script; the steps themselves take
  // the other three.
  EXPECT_EQ(out.str(), script.string() + ": 3 steps played in 6 frames; every expect held\n");
  // Comparing the complete listing also catches files nobody asked for, which looking up each
  // output by name would miss.
  EXPECT_EQ(Files(),
            (std::vector<std::string>{"dump.json", "events.jsonl", "frame.png", "log.txt", "s.json"}))
      << "no temporary file is left behind";

  const dh::Json dump = dh::Json::parse(Read(folder / "dump.json"));
  ASSERT_TRUE(dump.contains("objects"));
  // Each child of bed sets this anew, so the fixture has to keep the pillow as bed's last child.
  bool pillowActive = false;
  for (const auto& object : dump["objects"])
    if (object["id"] == "bed")
      for (const auto& child : object["children"])
        pillowActive = child["id"] == "pillow" && child["active"] == true;
  EXPECT_TRUE(pillowActive) << "the dump shows the world after the script";
  EXPECT_EQ(PngSize(Read(folder / "frame.png")), (std::pair{640, 400})) << "the script's screen";
}

TEST_F(RunnerTest, TheCommandLineScreenAndSceneWin) {
  const auto script =
      Write("s.json", R"({"screen": [640, 400], "steps": [{"expect": {"object": "tree", "active": true}}]})");
  // The script asks for 640 by 400 and the command line for 100 by 50; the picture shows which one
  // counted. The expect on the tree is checked in scene 1, chosen by --scene.
  ASSERT_EQ(Run({"play", Tiny(), "--scene", "1", "--script", script.string(), "--screen", "100x50", "--png",
                 At("frame.png")}),
            0)
      << err.str();
  EXPECT_EQ(PngSize(Read(folder / "frame.png")), (std::pair{100, 50}));
  // With neither a script nor --screen the size comes from the build. This run writes over the
  // picture of the one before, so the size read next is its own.
  ASSERT_EQ(Run({"play", Tiny(), "--frames", "2", "--png", At("frame.png")}), 0) << err.str();
  EXPECT_EQ(out.str(), "2 frames played\n");
  EXPECT_EQ(PngSize(Read(folder / "frame.png")), (std::pair{320, 200})) << "the build's reference screen";
}

TEST_F(RunnerTest, AFailedExpectGivesThreeAndNamesStepExpectedAndSeen) {
  const auto script = Write("s.json", R"({"steps": [{"frames": 1},
    {"expect": {"object": "ball", "component": "SpriteRenderer", "field": "flipX", "equals": true}}]})");
  // The dump is asked for to show that exit code 3, unlike 2, does not hold the outputs back.
  EXPECT_EQ(Run({"play", Tiny(), "--script", script.string(), "--dump", At("dump.json")}), 3);
  EXPECT_EQ(err.str(), script.string() +
                           ": /steps/1: expect step: ball: expected SpriteRenderer.flipX = true, saw "
                           "SpriteRenderer.flipX = false\n");
  EXPECT_TRUE(std::filesystem::exists(folder / "dump.json")) << "what the world came to helps find out why";
}

// Bad arguments, scripts and builds give 2 with a message naming the file and the place, and
// write nothing at all.
TEST_F(RunnerTest, RefusesBadInputWithTwoAndWritesNothing) {
  const auto badScript = Write("bad.json", "{\"steps\": [\n  {\"tap\": [0, 0], \"finger\": 1.5}\n]}");
  // This script and the next are well formed; what is wrong is that they name an object and a
  // scene the build does not have, so reading the script alone cannot refuse them.
  const auto lostObject = Write("lost.json", R"({"steps": [{"tap": "attic"}]})");
  const auto badScene = Write("scene.json", R"({"steps": [{"scene": 3}]})");
  // Deep enough to exhaust the stack when parsed and copied as a value, with a key after it.
  const auto deepScript = Write("deep.json", "{\"steps\": [],\n\"comment\": " + std::string(20000, '[') +
                                                 std::string(20000, ']') + ", \"screen\": [1, 1]}");
  // Never read: it is refused by its size alone.
  const auto hugeScript = Write("huge.json", "");
  // 16u << 20 is 16777216 bytes, exactly 16 MiB, so this is the smallest size over the limit and
  // the 16777217 in the expected message.
  std::filesystem::resize_file(hugeScript, (16u << 20) + 1);
  const std::string png = At("frame.png");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"play", Tiny(), "--frame", "3"}, "dollhouse-run: play: unknown option '--frame'\nusage:"},
      {{"play", Tiny(), "--script", badScript.string(), "--png", png},
       badScript.string() + ": /steps/0/finger: must be a finger id (a whole number), not 1.5\n"},
      {{"play", Tiny(), "--script", lostObject.string(), "--png", png},
       lostObject.string() + ": /steps/0: tap step: there is no object at attic\n"},
      {{"play", Tiny(), "--script", badScene.string(), "--png", png},
       badScene.string() + ": /steps/0: scene step: the build has no scene with build index 3\n"},
      {{"play", Tiny(), "--script", At("missing.json"), "--png", png},
       "dollhouse-run: play: --script: " + At("missing.json") + ": there is no such file\n"},
      {{"play", Tiny(), "--script", folder.string(), "--png", png},
       "dollhouse-run: play: --script: " + folder.string() + " is a folder, not a script file\n"},
      {{"play", Tiny(), "--script", deepScript.string(), "--png", png},
       deepScript.string() + ": nests lists and objects more than 256 deep (line 2, column 267)\n"},
      {{"play", Tiny(), "--script", hugeScript.string(), "--png", png},
       "dollhouse-run: play: --script: " + hugeScript.string() +
           " is 16777217 bytes, more than the 16 MiB a JSON file may have\n"},
      {{"play", apptest::Fixture("broken").string(), "--png", png},
       "broken/room.json: /objects/1/components/0/fields/sortingLayerName: "},
      {{"play", At("nowhere"), "--png", png}, At("nowhere") + ": there is no such folder\n"},
      {{"play", Tiny(), "--scene", "9", "--png", png},
       "tiny/build.json: the build has no scene with build index 9\n"},
      {{"play", Tiny(), "--png", At("no/such/folder/frame.png")}, "dollhouse-run: play: --png: "},
      {{"play", Tiny(), "--dump", folder.string()},
       "dollhouse-run: play: --dump: " + folder.string() + " is a folder\n"},
      {{"play", Tiny(), "--dump", At("out.json"), "--log", At("./out.json")},
       "dollhouse-run: play: --log: " + At("./out.json") + " is the file of --dump as well\n"},
      {{"play", Tiny(), "--script", badScript.string(), "--events", badScript.string()},
       "dollhouse-run: play: --events: " + badScript.string() + " is the file of --script as well\n"},
  };
  for (const Case& c : cases) {
    // A row may ask for a picture as well, so that a refusal coming late, after the build was
    // opened, still has an output it could wrongly write.
    EXPECT_EQ(Run(c.args), 2) << c.message;
    EXPECT_EQ(err.str().substr(0, c.message.size()), c.message);
    // Only the five scripts made above may be there. The rows share one folder, so a file left by
    // one row fails the later ones as well.
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"bad.json", "deep.json", "huge.json", "lost.json", "scene.json"}))
        << c.message;
  }
}

// A button that loads a broken scene leaves the game where it was; the runner stops there with
// two and the place of each problem, and writes nothing.
TEST_F(RunnerTest, ALoadTheGameAsksForThatIsRefusedGivesTwoWithItsPlace) {
  std::filesystem::create_directories(folder / "b");
  // Play starts in scene 0, the room. Both of its buttons ask for index 1, the scene with a
  // component type that does not exist.
  Write("b/build.json", R"({"name": "B", "scenes": ["b/room.json", "b/broken.json"], "screen": [320, 200]})");
  Write("b/room.json", R"({"objects": [
    {"id": "map", "name": "Map", "components": [{"type": "UI_Map"},
      {"type": "Button", "fields": {"onPress": [{"target": "map", "component": "UI_Map", "method": "LoadScene",
                                                  "argKind": "Int", "intArg": 1}]}}]},
    {"id": "stairs", "name": "Stairs", "components": [{"type": "UI_SceneChange", "fields": {"SceneIndex": 1}},
      {"type": "Button", "fields": {"onPress": [{"target": "stairs", "component": "UI_SceneChange",
                                                  "method": "ChangeScene"}]}}]}]})");
  Write("b/broken.json", R"({"objects": [{"id": "x", "components": [{"type": "Nope"}]}]})");
  const auto script = Write("s.json", R"({"steps": [{"press": "map"}, {"frames": 2}, {"frames": 5}]})");
  // The press is blamed although seven more frames are scripted after it: the run ends at the step
  // during which the load was refused.
  EXPECT_EQ(Run({"play", At("b"), "--script", script.string(), "--png", At("frame.png")}), 2);
  // Only the first line says which step and scene; the problems of the scene follow on lines of
  // their own, indented by two spaces.
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            script.string() + ": /steps/0: press step: scene 1 cannot be loaded:");
  EXPECT_NE(err.str().find("\n  b/broken.json: /objects/0/components/0"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(At("frame.png")));

  // The stairs wait half a second before their load: refused in the frames played after the script.
  const auto last = Write("last.json", R"({"steps": [{"press": "stairs"}]})");
  // At 60 frames a second the half-second wait takes 30 frames, so 40 are enough to reach the
  // load. No step is running by then, hence "after the last step" in place of a pointer.
  EXPECT_EQ(Run({"play", At("b"), "--script", last.string(), "--frames", "40"}), 2);
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')),
            last.string() + ": after the last step: scene 1 cannot be loaded:");
}

TEST_F(RunnerTest, HelpAndMistakesShowTheUsage) {
  // Help that was asked for is a success and goes to out; the same usage after a mistake goes to
  // err with 2.
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out.str().substr(0, 28), "usage: dollhouse-run check B");
  EXPECT_EQ(Run({}), 2);
  EXPECT_NE(err.str().find("usage: dollhouse-run"), std::string::npos);
}

}  // namespace
