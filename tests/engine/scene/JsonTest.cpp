/*
 * Checks the conversions between JSON and the engine's floats, ints and colours, and the limits on
 * text before it is parsed. A value that does not fit its target gives an empty optional and is
 * not rounded or clamped. ParseJsonText also records one problem with the file name and, for bad
 * nesting or syntax, the line and column.
 */
#include "engine/scene/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

TEST(SceneJson, FloatsAreWrittenShortAndReadBackExactly) {
  for (float f : {0.0f, 0.1f, -2.5f, 1.0f / 3.0f, 123456.79f, 1e-7f, std::numeric_limits<float>::max()}) {
    dh::Json j = dh::FloatToJson(f);
    // Goes through the written text, not just the JSON value, so digits lost in dump() would show
    // up in the exact comparison below.
    auto back = dh::JsonToFloat(dh::Json::parse(j.dump()));
    ASSERT_TRUE(back.has_value()) << f;
    EXPECT_EQ(*back, f);
  }
  // The shortest text that reads back, whole numbers written out where that is shorter.
  const std::pair<float, const char*> shortest[] = {{0.1f, "0.1"},
                                                    {1.0f / 3.0f, "0.33333334"},
                                                    {123456.79f, "123456.79"},
                                                    {1e10f, "10000000000.0"},
                                                    {2.4082347e8f, "240823472.0"},
                                                    {1e-7f, "1e-07"},
                                                    {-0.0f, "-0.0"},
                                                    {8.50611e-40f, "8.5061e-40"}};
  for (const auto& [f, text] : shortest) EXPECT_EQ(dh::FloatToJson(f).dump(), text) << f;
  // JSON has no infinity, so null is written. In the other direction, 1e300 is a valid double but
  // beyond the largest float, about 3.4e38.
  EXPECT_TRUE(dh::FloatToJson(std::numeric_limits<float>::infinity()).is_null());
  EXPECT_FALSE(dh::JsonToFloat(dh::Json::parse("1e300")).has_value());
}

TEST(SceneJson, WholeNumbersMustFitAnInt) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // What counts is the value, not the spelling: 3.0 is whole and passes. The int range is tested
  // at its upper end and one step beyond each end. Text and booleans are not converted, and {}
  // means no value.
  const Case cases[] = {{"3", 3},           {"-7", -7},
                        {"3.0", 3},         {"3.5", std::nullopt},
                        {"\"3\"", {}},      {"2147483647", 2147483647},
                        {"2147483648", {}}, {"-2147483649", {}},
                        {"1e20", {}},       {"true", {}}};
  for (const Case& c : cases) EXPECT_EQ(dh::JsonToInt(dh::Json::parse(c.text)), c.value) << c.text;
}

TEST(SceneJson, ColoursReadHexOrChannelsAndWriteHexOnlyWhenExact) {
  auto red = dh::JsonToColor("#ff0000");
  ASSERT_TRUE(red);
  EXPECT_EQ(*red, (dh::Color{1, 0, 0, 1}));
  auto clear = dh::JsonToColor("#00ff0080");
  ASSERT_TRUE(clear);
  // Alpha 80 is 128 / 255, which hex holds exactly, so it is written back as hex. A channel of 0.5
  // would need 127.5 and is therefore written as a list.
  EXPECT_EQ(dh::ColorToJson(*clear), "#00ff0080");
  EXPECT_EQ(dh::ColorToJson(*red), "#ff0000");
  EXPECT_EQ(dh::ColorToJson({0.5f, 0, 0, 1}).dump(), "[0.5,0.0,0.0,1.0]");
  EXPECT_EQ(*dh::JsonToColor(dh::Json::parse("[0.5, 0, 0]")), (dh::Color{0.5f, 0, 0, 1}));
  for (const char* bad : {"\"#ff00\"", "\"#gg0000\"", "\"red\"", "[255, 0, 0]", "[1, 0]", "3"})
    EXPECT_FALSE(dh::JsonToColor(dh::Json::parse(bad)).has_value()) << bad;
}

}  // namespace

namespace {

// Nested(2, "1") gives "[[1]]".
std::string Nested(int depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Text nested too deep for the recursive copy and destruction of a value is refused before it is
// built, wherever the nesting stands, with the place where it goes too deep.
TEST(ParseJsonTextTest, RefusesNestingBeyondTheLimitWithItsPlace) {
  struct Case {
    std::string text;
    std::string problem;  // "" when it parses
  };
  const int limit = dh::kMaxJsonNesting;
  const Case cases[] = {
      {Nested(limit), ""},
      {Nested(limit + 1), "nests lists and objects more than 256 deep (line 1, column 257)"},
      {"{\"comment\": " + Nested(20000) + ",\n \"steps\": []}",
       "nests lists and objects more than 256 deep (line 1, column 268)"},
      {"{\"a\":\n" + std::string(300, '{') + "}",
       "nests lists and objects more than 256 deep (line 2, column 256)"},
      // Brackets inside text are not nesting, escaped quotes do not end the text.
      {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", ""},
      // Closing more than was opened is the parser's to report, not a reason to allow deeper text.
      {"]]]" + Nested(limit), "is not valid JSON (line 1, column 1)"},
  };
  for (const Case& c : cases) {
    dh::Problems problems;
    const std::optional<dh::Json> parsed = dh::ParseJsonText(c.text, "b/deep.json", problems);
    if (c.problem.empty()) {
      EXPECT_TRUE(parsed.has_value()) << c.text.substr(0, 40);
      // The streamed text is evaluated only when the check fails, so at(0) is not reached with an
      // empty list.
      EXPECT_TRUE(problems.Empty()) << problems.Texts().at(0);
      continue;
    }
    EXPECT_FALSE(parsed.has_value()) << c.text.substr(0, 40);
    ASSERT_EQ(problems.Count(), 1u) << c.text.substr(0, 40);
    EXPECT_EQ(problems.List()[0].Text(), "b/deep.json: " + c.problem);
  }
}

TEST(ParseJsonTextTest, RefusesTextOverTheSizeLimitUnparsed) {
  dh::Problems problems;
  // A long run of digits is valid JSON, so only its size can be the reason for refusal.
  const std::string huge(dh::kMaxJsonFileBytes + 1, '1');  // one number, as long as it may not be
  EXPECT_FALSE(dh::ParseJsonText(huge, "b/huge.json", problems).has_value());
  ASSERT_EQ(problems.Count(), 1u);
  EXPECT_EQ(problems.List()[0].Text(),
            "b/huge.json: is 16777217 bytes, more than the 16 MiB a JSON file may have");
  dh::Problems none;
  // The two quotes count towards the size, so this text is exactly as long as allowed.
  const std::string atTheLimit = "\"" + std::string(dh::kMaxJsonFileBytes - 2, 'a') + "\"";
  EXPECT_TRUE(dh::ParseJsonText(atTheLimit, "b/long.json", none).has_value());
  EXPECT_TRUE(none.Empty());
}

}  // namespace
