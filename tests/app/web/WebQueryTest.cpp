#include "app/web/WebQuery.h"

#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "engine/scene/Json.h"

namespace {

// The tiny room on its 320 x 200 screen: 20 pixels a unit, the camera on the world's origin.
class WebQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = apptest::OpenFixture("tiny");
    ASSERT_TRUE(session);
    session->GetWorld().Frame(1.0 / 60);  // the page asks after a frame was drawn
  }
  dh::Json Object(const std::string& idPath) {
    return dh::Json::parse(dh::app::QueryObject(session->GetWorld(), idPath));
  }
  std::unique_ptr<dh::app::GameSession> session;
};

TEST_F(WebQueryTest, TellsAnObjectsStateAndWhereOnThePageItShows) {
  const dh::Json ball = Object("ball");
  EXPECT_EQ(ball["found"], true);
  EXPECT_EQ(ball["active"], true);
  EXPECT_EQ(ball["position"], dh::Json::parse("[3.0, -2.0, 0.0]"));
  EXPECT_EQ(ball["sortingLayer"], "Front");
  // 60 px right of the middle, 40 px below it; the page counts from the top.
  EXPECT_EQ(ball["page"], dh::Json::parse("[220.0, 140.0]"));

  const dh::Json pillow = Object("bed/pillow");
  EXPECT_EQ(pillow["active"], false) << "an inactive child is still found";
  EXPECT_EQ(pillow["sortingLayer"], "Floor01");
  EXPECT_TRUE(Object("camera")["sortingLayer"].is_null()) << "nothing of it is drawn";
}

TEST_F(WebQueryTest, AnUnknownPathIsNotFound) {
  for (const char* path : {"nothing", "bed/nothing", "", "ball/"})
    EXPECT_EQ(Object(path), dh::Json::parse(R"({"found": false})")) << path;
}

TEST_F(WebQueryTest, WorldPointsGoToThePageFromItsTopLeft) {
  const auto page = [this](dh::Vec2 p) {
    return dh::Json::parse(dh::app::QueryWorldPoint(session->GetWorld(), p))["page"];
  };
  EXPECT_EQ(page({0, 0}), dh::Json::parse("[160.0, 100.0]"));
  EXPECT_EQ(page({-8, 5}), dh::Json::parse("[0.0, 0.0]"));
  EXPECT_EQ(page({8, -5}), dh::Json::parse("[320.0, 200.0]"));
}

}  // namespace
