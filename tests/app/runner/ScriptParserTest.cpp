/*
 * Specifies the script format by feeding ParseScript JSON texts and looking at what it returns: a
 * parsed script and a list of problems. The first tests read correct scripts and check the fields
 * each kind of step fills. Next comes the conversion of seconds into frames that wait steps rely
 * on. The last two give faulty scripts, where each problem must carry the file name, a JSON
 * pointer to the place and a message, and where no step may be left to play. The world is not
 * involved, so the object paths in these scripts need not exist anywhere.
 */
#include <gtest/gtest.h>

#include "app/runner/Script.h"

namespace {

using dh::app::ParseScript;
using dh::app::ScriptExpect;
using dh::app::ScriptStep;
using dh::app::ScriptTarget;

TEST(ScriptParserTest, ReadsEveryKindOfStep) {
  // Both the script and a step may carry a "comment", which is accepted where other unknown keys
  // are refused.
  const auto parsed = ParseScript(R"({"comment": "all of them", "screen": [800, 600], "steps": [
    {"down": 3, "at": "house/door"},
    {"move": 3, "to": [1.5, -2], "frames": 12},
    {"up": 3},
    {"tap": {"screen": [10, 20]}, "finger": 2},
    {"press": "ui/play"},
    {"wait": 0.5},
    {"frames": 0},
    {"scene": 4, "comment": "the attic"},
    {"expect": {"object": "house", "component": "Lamp", "field": "steps/0/name", "equals": "open", "tolerance": 0.5}},
    {"expect": {"object": "house/door", "active": false}},
    {"expect": {"object": "doll", "position": [1, 2, 3]}},
    {"expect": {"object": "doll", "sortingLayer": "Floor02"}}
  ]})",
                                  "s.json");
  // The streamed text is evaluated only when the assertion fails, so the first problem is never
  // read from an empty list.
  ASSERT_TRUE(parsed.problems.Empty()) << parsed.problems.Texts()[0];
  const auto& script = parsed.script;
  // Has to be an ASSERT: the checks below index the steps up to 11 and would read past the end of
  // a shorter list.
  ASSERT_EQ(script.steps.size(), 12u);
  EXPECT_EQ(script.screen, (dh::app::ScreenSize{800, 600}));
  const auto& s = script.steps;

  EXPECT_EQ(s[0].kind, ScriptStep::Kind::Down);
  EXPECT_EQ(s[0].finger, 3);
  // The JSON type decides the kind of target: a text is an object's id path, a list of two numbers
  // is a point in the world, and an object with "screen" is a point on the screen. The steps below
  // cover the other two.
  EXPECT_EQ(s[0].target.kind, ScriptTarget::Kind::Object);
  EXPECT_EQ(s[0].target.path, "house/door");
  // The place of each step is kept in a correct script too, because problems that only show while
  // playing are reported with it.
  EXPECT_EQ(s[0].where.pointer, "/steps/0");
  EXPECT_EQ(s[0].where.file, "s.json");

  EXPECT_EQ(s[1].kind, ScriptStep::Kind::Move);
  EXPECT_EQ(s[1].target.kind, ScriptTarget::Kind::WorldPoint);
  EXPECT_EQ(s[1].target.point, (dh::Vec2{1.5f, -2}));
  EXPECT_EQ(s[1].frames, 12);

  EXPECT_EQ(s[2].kind, ScriptStep::Kind::Up);
  EXPECT_EQ(s[3].kind, ScriptStep::Kind::Tap);
  EXPECT_EQ(s[3].finger, 2);
  EXPECT_EQ(s[3].target.kind, ScriptTarget::Kind::ScreenPoint);
  EXPECT_EQ(s[3].target.point, (dh::Vec2{10, 20}));
  EXPECT_EQ(s[4].button, "ui/play");
  EXPECT_EQ(s[5].kind, ScriptStep::Kind::Wait);
  // A wait is stored as frames, not seconds: 0.5 * 60 = 30.
  EXPECT_EQ(s[5].frames, 30);
  EXPECT_EQ(s[6].kind, ScriptStep::Kind::Frames);
  // A frames step may be zero frames long, while a move refuses 0, as the table of mistakes shows.
  EXPECT_EQ(s[6].frames, 0);
  EXPECT_EQ(s[7].scene, 4);

  EXPECT_EQ(s[8].expect.kind, ScriptExpect::Kind::Field);
  EXPECT_EQ(s[8].expect.component, "Lamp");
  // Stays one text with its slashes; the parser does not take the path apart.
  EXPECT_EQ(s[8].expect.field, "steps/0/name");
  EXPECT_EQ(s[8].expect.equals, "open");
  EXPECT_EQ(s[8].expect.tolerance, 0.5f);
  EXPECT_EQ(s[9].expect.kind, ScriptExpect::Kind::Active);
  EXPECT_FALSE(s[9].expect.active);
  EXPECT_EQ(s[10].expect.kind, ScriptExpect::Kind::Position);
  EXPECT_EQ(s[10].expect.position, (dh::Vec3{1, 2, 3}));
  // Set because three numbers were given.
  EXPECT_TRUE(s[10].expect.checkZ);
  EXPECT_GT(s[10].expect.tolerance, 0) << "positions get a small tolerance by default";
  EXPECT_EQ(s[11].expect.kind, ScriptExpect::Kind::SortingLayer);
  EXPECT_EQ(s[11].expect.sortingLayer, "Floor02");
}

// The steps inside a together are full steps of their own, so they are checked field by field like
// those at the top level. Played expects come in two forms, a bare kind such as "sound" or an
// object giving the kind and a name.
TEST(ScriptParserTest, ReadsTogetherStepsNamesAndPlayedExpects) {
  const auto parsed = ParseScript(R"({"steps": [
    {"together": [{"down": 12, "at": [0, 0]}, {"move": -4, "to": "bed", "frames": 3}, {"up": 0, "comment": "c"},
                  {"cancel": 3}, {"scene": 2}],
     "name": "hands"},
    {"expect": {"object": "bin", "played": "sound"}},
    {"expect": {"object": "bin", "played": {"sound": "lid"}, "since": "hands", "times": 0}},
    {"expect": {"object": "fx", "played": "effect"}},
    {"expect": {"object": "door", "played": {"trigger": "Open"}}},
    {"expect": {"object": "door", "played": {"state": "Opening"}, "times": 2}}
  ]})",
                                  "s.json");
  ASSERT_TRUE(parsed.problems.Empty()) << parsed.problems.Texts()[0];
  const auto& s = parsed.script.steps;
  // Guards the indexing below, both here and for the inner list.
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].kind, ScriptStep::Kind::Together);
  EXPECT_EQ(s[0].name, "hands");
  ASSERT_EQ(s[0].together.size(), 5u);
  EXPECT_EQ(s[0].together[0].finger, 12) << "finger ids outside 0-9 reach the game";
  EXPECT_EQ(s[0].together[1].finger, -4);
  EXPECT_EQ(s[0].together[1].frames, 3);
  EXPECT_EQ(s[0].together[1].target.path, "bed");
  EXPECT_EQ(s[0].together[2].kind, ScriptStep::Kind::Up);
  // The pointer leads through the outer step to the inner one, so a problem can name the exact
  // finger action and not just the group.
  EXPECT_EQ(s[0].together[2].where.pointer, "/steps/0/together/2");
  EXPECT_EQ(s[0].together[3].kind, ScriptStep::Kind::Cancel);
  EXPECT_EQ(s[0].together[3].finger, 3);
  EXPECT_EQ(s[0].together[4].kind, ScriptStep::Kind::Scene);
  EXPECT_EQ(s[0].together[4].scene, 2);

  using dh::app::PlayedKind;
  // The written return type makes the lambda hand out a reference to the parsed expect; with a
  // plain deduced one it would copy it on each call.
  const auto& e = [&](std::size_t i) -> const ScriptExpect& { return s[i].expect; };
  EXPECT_EQ(e(1).kind, ScriptExpect::Kind::Played);
  EXPECT_EQ(e(1).played, PlayedKind::Sound);
  // The bare form leaves the name empty. An empty name cannot be written out by hand: the mistakes
  // below refuse {"state": ""}.
  EXPECT_EQ(e(1).playedName, "");
  // Left out, the count stays unset, which must be told apart from the 0 that the next expect
  // gives.
  EXPECT_FALSE(e(1).times);
  EXPECT_EQ(e(2).playedName, "lid");
  EXPECT_EQ(e(2).since, "hands");
  EXPECT_EQ(e(2).times, 0);
  EXPECT_EQ(e(3).played, PlayedKind::Effect);
  EXPECT_EQ(e(4).played, PlayedKind::Trigger);
  EXPECT_EQ(e(4).playedName, "Open");
  EXPECT_EQ(e(5).played, PlayedKind::State);
  EXPECT_EQ(e(5).times, 2);
}

// A wait is rounded up to whole frames, so it never ends early: 0.01 s is 0.6 of a frame and
// becomes 1, and 0.51 s is 30.6 frames and becomes 31.
TEST(ScriptParserTest, WaitsBecomeWholeFrames) {
  struct Case {
    double seconds;
    int frames;
  };
  // 1.0 / 60 is there for the rounding: it must give exactly 1, and a tiny error in the product
  // must not push it up to 2. Zero seconds stay zero frames.
  for (const Case& c :
       {Case{0, 0}, Case{0.5, 30}, Case{1.0 / 60, 1}, Case{0.01, 1}, Case{2, 120}, Case{0.51, 31}})
    EXPECT_EQ(dh::app::FramesForSeconds(c.seconds), c.frames) << c.seconds;
}

// Every problem names the file and the place in it, and says what is wrong.
TEST(ScriptParserTest, ReportsEachMistakeAtItsPlace) {
  struct Case {
    std::string text;
    // The pointer must match exactly, and is empty when the script as a whole is at fault. The
    // message is only a piece to be found somewhere in the reported text.
    std::string pointer, message;
  };
  // A key that is missing is reported at the object lacking it, a wrong or unknown key at the key
  // itself. 3e10 is a whole number but too large for a 32-bit int, so it is refused like 1.5. In a
  // together each finger acts once, and a second action names the earlier step. "since" accepts
  // only names of earlier steps, so a step's own name and a later one both fail. The row with a
  // blank "at" expects its first problem in step 1, which means that the blank text in step 0
  // passes.
  const Case cases[] = {
      {"{\"steps\": [\n  {\"tap\": [0, 0]},,\n]}", "", "is not valid JSON (line 2"},
      {"[]", "", "a script must be a JSON object"},
      {"{}", "", "a script needs \"steps\""},
      {R"({"steps": [], "frames": 3})", "/frames", "unknown key 'frames'"},
      {R"({"steps": {}})", "/steps", "\"steps\" must be a list"},
      {R"({"steps": [], "screen": [800]})", "/screen", "\"screen\" must be [width, height]"},
      {R"({"steps": [], "screen": [0, 600]})", "/screen", "\"screen\" must be [width, height]"},
      {R"({"steps": [3]})", "/steps/0", "a step must be an object"},
      {R"({"steps": [{"jump": 1}]})", "/steps/0", "a step needs one of down, move"},
      {R"({"steps": [{"tap": [0, 0], "up": 0}]})", "/steps/0", "a step does one thing"},
      {R"({"steps": [{"down": 0}]})", "/steps/0", "needs 'at'"},
      {R"({"steps": [{"down": "one", "at": [0, 0]}]})", "/steps/0/down",
       "must be a finger id (a whole number)"},
      {R"({"steps": [{"down": 3e10, "at": [0, 0]}]})", "/steps/0/down", "must be a finger id"},
      {R"({"steps": [{"down": 1.5, "at": [0, 0]}]})", "/steps/0/down", "must be a finger id"},
      {R"({"steps": [{"down": 0, "at": [0, 0], "to": [1, 1]}]})", "/steps/0/to",
       "unknown key 'to' in a down step"},
      {R"({"steps": [{"down": 0, "at": [0]}]})", "/steps/0/at", "must be an object's id path, a world point"},
      {R"({"steps": [{"down": 0, "at": ""}]})", "/steps/0/at", "must be an object's id path"},
      {R"({"steps": [{"down": 0, "at": {"screen": [1, 2], "x": 1}}]})", "/steps/0/at",
       "must be an object's id path"},
      {R"({"steps": [{"move": 0, "to": [1, 1], "frames": 0}]})", "/steps/0/frames",
       "must be a number of frames"},
      {R"({"steps": [{"tap": "a", "finger": true}]})", "/steps/0/finger", "must be a finger id"},
      {R"({"steps": [{"press": 3}]})", "/steps/0/press", "must be the id path of an interface button"},
      {R"({"steps": [{"wait": -1}]})", "/steps/0/wait", "must be a number of seconds"},
      {R"({"steps": [{"wait": "1s"}]})", "/steps/0/wait", "must be a number of seconds"},
      {R"({"steps": [{"frames": 2000000}]})", "/steps/0/frames", "must be a number of frames"},
      {R"({"steps": [{"scene": "house"}]})", "/steps/0/scene", "must be a build index"},
      {R"({"steps": [{"expect": true}]})", "/steps/0/expect", "must be an object such as"},
      {R"({"steps": [{"expect": {"active": true}}]})", "/steps/0/expect", "needs \"object\""},
      {R"({"steps": [{"expect": {"object": "a"}}]})", "/steps/0/expect", "an expect checks one of"},
      {R"({"steps": [{"expect": {"object": "a", "active": true, "sortingLayer": "B"}}]})", "/steps/0/expect",
       "an expect checks one of"},
      {R"({"steps": [{"expect": {"object": "a", "active": 1}}]})", "/steps/0/expect/active",
       "must be true or false"},
      {R"({"steps": [{"expect": {"object": "a", "component": "Lamp", "equals": 1}}]})", "/steps/0/expect",
       "needs \"field\""},
      {R"({"steps": [{"expect": {"object": "a", "component": "Lamp", "field": "on"}}]})", "/steps/0/expect",
       "needs either \"equals\""},
      {R"({"steps": [{"expect": {"object": "a", "component": "Lamp", "field": "on", "equals": 1, "contains": 1}}]})",
       "/steps/0/expect", "needs either \"equals\""},
      {R"({"steps": [{"expect": {"object": "a", "active": true, "contains": 1}}]})",
       "/steps/0/expect/contains", "'contains' goes with \"component\""},
      {R"({"steps": [{"expect": {"object": "a", "active": true, "field": "on"}}]})", "/steps/0/expect/field",
       "'field' goes with \"component\""},
      {R"({"steps": [{"expect": {"object": "a", "position": "here"}}]})", "/steps/0/expect/position",
       "must be a world position"},
      {R"({"steps": [{"expect": {"object": "a", "position": [1, 2], "tolerance": -1}}]})",
       "/steps/0/expect/tolerance", "must be a number not below 0"},
      {R"({"steps": [{"expect": {"object": "a", "active": true, "colour": 1}}]})", "/steps/0/expect/colour",
       "unknown key 'colour'"},
      // Together.
      {R"({"steps": [{"together": {"down": 0, "at": [0, 0]}}]})", "/steps/0/together",
       "must be a list of down, move, up, cancel and scene steps"},
      {R"({"steps": [{"together": []}]})", "/steps/0/together", "must be a list of down, move, up"},
      {R"({"steps": [{"together": [{"tap": [0, 0]}]}]})", "/steps/0/together/0",
       "together takes downs, moves, ups and cancels of fingers and a scene load, not a tap step"},
      {R"({"steps": [{"together": [{"scene": 1}, {"up": 0}, {"scene": 2}]}]})", "/steps/0/together/2",
       "a together loads one scene at most; step 0 loads one already"},
      {R"({"steps": [{"together": [{"cancel": 0}, {"up": 0}]}]})", "/steps/0/together/1",
       "finger 0 acts in step 0 of this together already"},
      {R"({"steps": [{"cancel": "all"}]})", "/steps/0/cancel", "must be a finger id"},
      {R"({"steps": [{"together": [{"jump": 1}]}]})", "/steps/0/together/0",
       "a step inside together needs one of down, move, up"},
      {R"({"steps": [{"together": [{"down": 2, "at": [0, 0]}, {"up": 2}]}]})", "/steps/0/together/1",
       "finger 2 acts in step 0 of this together already"},
      {R"({"steps": [{"together": [{"up": 1, "name": "lift"}]}]})", "/steps/0/together/0/name",
       "a step inside together has no name of its own"},
      {R"({"steps": [{"together": [{"up": 1, "to": [0, 0]}]}]})", "/steps/0/together/0/to",
       "unknown key 'to' in a up step; it takes at, up"},
      {R"({"steps": [{"up": 1, "at": "  "}, {"cancel": 1, "at": []}]})", "/steps/1/at",
       "must be an object's id path, a world point"},
      {R"({"steps": [{"together": [{"move": 1, "to": [0, 0], "frames": 0}]}]})", "/steps/0/together/0/frames",
       "must be a number of frames"},
      // Names and played expects.
      {R"({"steps": [{"up": 1, "name": 3}]})", "/steps/0/name", "a step's name must be a text"},
      {R"({"steps": [{"up": 1, "name": ""}]})", "/steps/0/name", "a step's name must be a text"},
      {R"({"steps": [{"frames": 1, "name": "a"}, {"up": 1, "name": "a"}]})", "/steps/1/name",
       "another step is named 'a' already"},
      {R"({"steps": [{"expect": {"object": "a", "played": "music"}}]})", "/steps/0/expect/played",
       "must be \"sound\", \"effect\""},
      {R"({"steps": [{"expect": {"object": "a", "played": {"effect": "sparks"}}}]})",
       "/steps/0/expect/played", "must be \"sound\""},
      {R"({"steps": [{"expect": {"object": "a", "played": {"state": ""}}}]})", "/steps/0/expect/played",
       "must be \"sound\""},
      {R"({"steps": [{"expect": {"object": "a", "played": {"state": "Open", "trigger": "Go"}}}]})",
       "/steps/0/expect/played", "must be \"sound\""},
      {R"({"steps": [{"expect": {"object": "a", "played": "sound", "since": "drop"}}]})",
       "/steps/0/expect/since", "no earlier step is named 'drop'"},
      {R"({"steps": [{"expect": {"object": "a", "played": "sound", "since": "me"}, "name": "me"}]})",
       "/steps/0/expect/since", "no earlier step is named 'me'"},
      {R"({"steps": [{"expect": {"object": "a", "played": "sound", "since": "later"}}, {"frames": 1, "name": "later"}]})",
       "/steps/0/expect/since", "no earlier step is named 'later'"},
      {R"({"steps": [{"expect": {"object": "a", "played": "sound", "times": -1}}]})", "/steps/0/expect/times",
       "must be how often"},
      {R"({"steps": [{"expect": {"object": "a", "played": "sound", "tolerance": 1}}]})",
       "/steps/0/expect/tolerance", "\"tolerance\" does not go with \"played\""},
      {R"({"steps": [{"expect": {"object": "a", "active": true, "times": 1}}]})", "/steps/0/expect/times",
       "'times' goes with \"played\""},
      {R"({"steps": [{"expect": {"object": "a", "active": true, "played": "sound"}}]})", "/steps/0/expect",
       "an expect checks one of"},
  };
  for (const Case& c : cases) {
    // The name is only a label for the problems, since the text is passed in directly; it holds a
    // folder to show that it comes back unshortened.
    const auto parsed = ParseScript(c.text, "scripts/s.json");
    // Stops the test here if a mistake goes unnoticed, because the next line reads the first
    // problem of the list.
    ASSERT_FALSE(parsed.problems.Empty()) << c.text;
    // Only the first problem is compared, so a row stays valid if its text leads to further ones.
    const auto& problem = parsed.problems.List()[0];
    EXPECT_EQ(problem.where.file, "scripts/s.json") << c.text;
    EXPECT_EQ(problem.where.pointer, c.pointer) << c.text;
    EXPECT_NE(problem.message.find(c.message), std::string::npos)
        << c.text << "\n  said: " << problem.message;
    // Even steps that were read correctly are dropped, so a caller cannot play half of a faulty
    // script.
    EXPECT_TRUE(parsed.script.steps.empty()) << "a script with problems is not played at all: " << c.text;
  }
}

TEST(ScriptParserTest, CollectsEveryProblemInOneGo) {
  // Steps 0, 2 and 3 each hold a mistake, and the correct tap between them shows that the parser
  // carries on after a bad step without blaming its neighbour.
  const auto parsed = ParseScript(
      R"({"steps": [{"down": 1.5, "at": [0, 0]}, {"tap": "a"}, {"wait": -1}, {"up": "x"}]})", "s.json");
  std::vector<std::string> places;
  for (const auto& p : parsed.problems.List()) places.push_back(p.where.pointer);
  // The list must follow the order of the script, and the gap at step 1 must stay open.
  EXPECT_EQ(places, (std::vector<std::string>{"/steps/0/down", "/steps/2/wait", "/steps/3/up"}));
  // The first 22 characters are the file and the pointer, each with its colon; the wording of the
  // message after them is left free here.
  EXPECT_EQ(parsed.problems.List()[0].Text().substr(0, 22), "s.json: /steps/0/down:");
}

}  // namespace
