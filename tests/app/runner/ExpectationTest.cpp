/*
 * Compares the values and world state that script expects ask for with what is really there. The
 * first test feeds pairs of JSON texts straight to JsonAgrees, the comparison rule by itself. The
 * second goes the longer way: it wraps each expect in a one-step script, has ParseScript read it,
 * and hands the parsed expect with the world of one opened session to CheckExpect. The result then
 * tells whether the expect held, and what was expected and seen.
 */
#include "app/runner/Expectation.h"

#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "engine/core/World.h"

namespace {

using dh::Json;
using dh::app::CheckExpect;
using dh::app::JsonAgrees;
using dh::app::ParseScript;

// The rule is looser than JSON equality for numbers and colours only: a colour text agrees with
// its four-number list whichever side it stands on, while true does not agree with 1, nor null
// with an empty text.
TEST(ExpectationTest, ValuesAgreeTheWayScenesWriteThem) {
  struct Case {
    const char* expected;
    const char* seen;
    // Largest difference allowed between two numbers, also inside lists: 1 and 1.2 differ by 0.2
    // and agree within 0.25, but 2 and 2.5 in a list do not within 0.1.
    float tolerance;
    bool agree;
  };
  // With tolerance 0, 0.1 must still agree with 0.10000000149011612, because both are the same
  // number once rounded to float. Lists and objects must match in size too, so an extra element or
  // key on the seen side disagrees.
  const Case cases[] = {
      {"1", "1.0", 0, true},
      {"0.1", "0.10000000149011612", 0, true},  // a float field read back
      {"1", "1.2", 0, false},
      {"1", "1.2", 0.25f, true},
      {"[1, 2]", "[1.0, 2.0]", 0, true},
      {"[1, 2]", "[1.0, 2.0, 0.0]", 0, false},
      {"[1, 2]", "[1.0, 2.5]", 0.1f, false},
      {R"("#ff0000")", "[1, 0, 0, 1]", 0, true},
      {"[1, 0, 0, 1]", R"("#ff0000")", 0, true},
      {R"("#ff0000")", R"("#ff0000")", 0, true},
      {R"("#ff0000")", R"("#00ff00")", 0, false},
      {R"("Sleepy")", R"("Sleepy")", 0, true},
      {R"("Sleepy")", R"("Calm")", 0, false},
      {"true", "true", 0, true},
      {"true", "1", 0, false},
      {R"({"a": 1})", R"({"a": 1.0})", 0, true},
      {R"({"a": 1})", R"({"a": 1, "b": 2})", 0, false},
      {"null", "null", 0, true},
      {"null", R"("")", 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JsonAgrees(Json::parse(c.expected), Json::parse(c.seen), c.tolerance), c.agree)
        << c.expected << " vs " << c.seen;
}

// Each expect of the table, checked against the tiny room as it loads, with what the failure
// message shows as seen.
TEST(ExpectationTest, ChecksFieldsActivityPositionsAndLayersOfTheWorld) {
  auto session = apptest::OpenFixture("tiny");
  ASSERT_TRUE(session);
  struct Case {
    const char* expect;
    bool held;
    // Compared only for expects that fail; rows that hold leave it empty.
    const char* seen;
  };
  // Two position numbers leave z out of both the check and the message, three include it. The
  // pillow at x -2 misses -2.05 by 0.05, too much for the default tolerance but within 0.1.
  // "contains" looks for an element of a list, so it fails on a text field even when the text is
  // equal.
  const Case cases[] = {
      {R"({"object": "ball", "component": "SpriteRenderer", "field": "color", "equals": "#ffff00"})", true,
       ""},
      {R"({"object": "ball", "component": "SpriteRenderer", "field": "color", "equals": [1, 1, 0, 1]})", true,
       ""},
      {R"({"object": "ball", "component": "SpriteRenderer", "field": "sprite", "equals": "bed"})", false,
       "SpriteRenderer.sprite = \"ball\""},
      {R"({"object": "bed", "component": "BoxCollider2D", "field": "size", "equals": [3, 1.5]})", true, ""},
      {R"({"object": "bed", "component": "BoxCollider2D", "field": "size/1", "equals": 1.5})", true, ""},
      {R"({"object": "bed", "component": "BoxCollider2D", "field": "size", "contains": 1.5})", true, ""},
      {R"({"object": "bed", "component": "BoxCollider2D", "field": "size", "contains": 2})", false,
       "BoxCollider2D.size = [3.0,1.5]"},
      {R"({"object": "ball", "component": "SpriteRenderer", "field": "sprite", "contains": "ball"})", false,
       "SpriteRenderer.sprite = \"ball\""},
      {R"({"object": "bed", "component": "BoxCollider2D", "field": "size/7", "equals": 1.5})", false,
       "BoxCollider2D has no field size/7"},
      {R"({"object": "bed", "component": "BoxCollider2D", "field": "radius", "equals": 1})", false,
       "BoxCollider2D has no field radius"},
      {R"({"object": "bed", "component": "Camera", "field": "orthographicSize", "equals": 5})", false,
       "the object has no Camera"},
      {R"({"object": "camera", "component": "Camera", "field": "orthographicSize", "equals": 5.05, "tolerance": 0.1})",
       true, ""},
      {R"({"object": "bed/pillow", "active": false})", true, ""},
      {R"({"object": "bed/pillow", "active": true})", false, "active false"},
      {R"({"object": "bed/pillow", "position": [-2, -1.5]})", true, ""},
      {R"({"object": "bed/pillow", "position": [-2, -1.5, 0]})", true, ""},
      {R"({"object": "bed/pillow", "position": [-2, -1.5, 4]})", false, "position [-2.0,-1.5,0.0]"},
      {R"({"object": "bed/pillow", "position": [-2.05, -1.5]})", false, "position [-2.0,-1.5]"},
      {R"({"object": "bed/pillow", "position": [-2.05, -1.5], "tolerance": 0.1})", true, ""},
      {R"({"object": "bed", "sortingLayer": "Floor01"})", true, ""},
      {R"({"object": "ball", "sortingLayer": "Floor01"})", false, "sorting layer Front"},
      {R"({"object": "camera", "sortingLayer": "Floor01"})", false, "no sprite renderer or sorting group"},
      {R"({"object": "bed/blanket", "active": true})", false, "no object there"},
  };
  for (const Case& c : cases) {
    // Going through the parser gives the expect the same defaults as in a played script, such as
    // the position tolerance.
    const auto parsed = ParseScript(std::string(R"({"steps": [{"expect": )") + c.expect + "}]}", "s.json");
    ASSERT_TRUE(parsed.problems.Empty()) << c.expect << ": " << parsed.problems.Texts()[0];
    const auto result = CheckExpect(session->GetWorld(), parsed.script.steps.at(0).expect);
    EXPECT_EQ(result.held, c.held) << c.expect << "\n  saw: " << result.seen;
    if (!c.held) {
      EXPECT_EQ(result.seen, c.seen) << c.expect;
    }
    EXPECT_FALSE(result.expected.empty()) << c.expect;
  }
}

}  // namespace
