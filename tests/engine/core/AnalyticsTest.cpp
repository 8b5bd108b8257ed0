/*
 * Checks that events sent through Analytics land in its own memory with their value types, and
 * also reach a sink added to it. What the JSON-lines sink wrote is read back from a temporary
 * file, to see that it appends, flushes per event and copes with bad text or a path it cannot
 * open.
 */
#include "engine/core/Analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TempPath.h"

namespace dh {
namespace {

TEST(AnalyticsTest, KeepsEventsInMemoryWithTheirValueTypes) {
  Analytics analytics;
  analytics.Send("SceneChange", {{"SceneIndex", 3}});
  analytics.Send("FoodEaten", {{"food type", "Sandwich"}, {"time eaten", 12.5}, {"warm", true}});
  analytics.Send("Plain");

  const auto& events = analytics.Memory().Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "SceneChange");
  // std::get throws when the variant holds another type, so these lines check the type as well as
  // the value: the int 3 has to be stored as int64_t, not as a double.
  EXPECT_EQ(std::get<int64_t>(events[0].values.at("SceneIndex")), 3);
  EXPECT_EQ(std::get<std::string>(events[1].values.at("food type")), "Sandwich");
  EXPECT_EQ(std::get<double>(events[1].values.at("time eaten")), 12.5);
  EXPECT_EQ(std::get<bool>(events[1].values.at("warm")), true);
  EXPECT_TRUE(events[2].values.empty());
}

class JsonLinesTest : public ::testing::Test {
 protected:
  std::filesystem::path path = dh::test::UniqueTempPath(
      std::string("dh_analytics_") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
      ".jsonl");
  void TearDown() override { std::filesystem::remove(path); }
  std::vector<nlohmann::json> ReadLines() {
    std::ifstream in(path);
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(JsonLinesTest, AppendsOneJsonObjectPerEvent) {
  {
    // The inner scope closes this stream, which puts the line on disk before the sink opens the
    // same file; a sink that truncated would lose it.
    std::ofstream earlier(path);
    earlier << R"({"event":"Earlier","values":{}})" << '\n';
  }
  Analytics analytics;
  auto sink = std::make_shared<JsonLinesAnalytics>(path.string());
  ASSERT_TRUE(sink->IsOpen());
  analytics.AddSink(sink);
  analytics.Send("DrinkFinished", {{"drink type", "Milk"}, {"time drunk", 4.25}});
  analytics.Send("SceneChange", {{"SceneIndex", 2}});

  auto lines = ReadLines();  // flushed per event: readable while the sink is open
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "Earlier");
  EXPECT_EQ(lines[1]["event"], "DrinkFinished");
  EXPECT_EQ(lines[1]["values"]["drink type"], "Milk");
  EXPECT_EQ(lines[1]["values"]["time drunk"], 4.25);
  EXPECT_EQ(lines[2]["values"]["SceneIndex"], 2);
  // Two, not three: the earlier line is in the file alone, and the added sink works beside the
  // memory.
  EXPECT_EQ(analytics.Memory().Events().size(), 2u);
}

// Names come from scene data; a broken byte sequence must not take the game down.
TEST_F(JsonLinesTest, TextThatIsNotUtf8IsWrittenNotThrown) {
  JsonLinesAnalytics sink(path.string());
  // \xC3\xA8 is a valid UTF-8 letter, while \xFF cannot occur in UTF-8, and nlohmann's dump throws
  // on it by default. The last check leaves open what is written in its place.
  AnalyticsEvent event{"FoodEaten", {{"food type", std::string("Cr\xC3\xA8me \xFF")}}};
  EXPECT_NO_THROW(sink.Send(event));
  auto lines = ReadLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]["values"]["food type"].get<std::string>().starts_with("Cr\xC3\xA8me "));
}

TEST(AnalyticsFileTest, UnwritablePathIsReportedClosedAndSendsNothing) {
  JsonLinesAnalytics sink("/nonexistent-folder/events.jsonl");
  EXPECT_FALSE(sink.IsOpen());
  EXPECT_NO_THROW(sink.Send(AnalyticsEvent{"X", {}}));
}

}  // namespace
}  // namespace dh
