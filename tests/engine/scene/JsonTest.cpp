#include "engine/scene/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SceneJson, FloatsAreWrittenShortAndReadBackExactly) {
  for (float f : {0.0f, 0.1f, -2.5f, 1.0f / 3.0f, 123456.79f, 1e-7f, std::numeric_limits<float>::max()}) {
    dh::Json j = dh::FloatToJson(f);
    auto back = dh::JsonToFloat(dh::Json::parse(j.dump()));
    ASSERT_TRUE(back.has_value()) << f;
    EXPECT_EQ(*back, f);
  }
  EXPECT_EQ(dh::FloatToJson(0.1f).dump(), "0.1");
  EXPECT_TRUE(dh::FloatToJson(std::numeric_limits<float>::infinity()).is_null());
  EXPECT_FALSE(dh::JsonToFloat(dh::Json::parse("1e300")).has_value());
}

TEST(SceneJson, WholeNumbersMustFitAnInt) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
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
  EXPECT_EQ(dh::ColorToJson(*clear), "#00ff0080");
  EXPECT_EQ(dh::ColorToJson(*red), "#ff0000");
  EXPECT_EQ(dh::ColorToJson({0.5f, 0, 0, 1}).dump(), "[0.5,0.0,0.0,1.0]");
  EXPECT_EQ(*dh::JsonToColor(dh::Json::parse("[0.5, 0, 0]")), (dh::Color{0.5f, 0, 0, 1}));
  for (const char* bad : {"\"#ff00\"", "\"#gg0000\"", "\"red\"", "[255, 0, 0]", "[1, 0]", "3"})
    EXPECT_FALSE(dh::JsonToColor(dh::Json::parse(bad)).has_value()) << bad;
}

}  // namespace
