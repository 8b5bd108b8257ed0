#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace dh {
namespace {

TEST(LogTest, KeepsLinesInOrderAndEchoesEachAsWritten) {
  Log log;
  std::vector<std::string> echoed;
  log.Write("before echo");
  log.SetEcho([&](const std::string& line) { echoed.push_back(line); });
  log.Write("Problem inside ENV_Bed > ReconnectDollWithBed");
  log.Write("Doll_Controller Switch error !!");

  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"before echo", "Problem inside ENV_Bed > ReconnectDollWithBed",
                                      "Doll_Controller Switch error !!"}));
  EXPECT_EQ(echoed.size(), 2u);
  EXPECT_TRUE(log.Contains("Doll_Controller Switch error !!"));
  EXPECT_FALSE(log.Contains("Doll_Controller Switch error"));  // whole lines only
  log.Clear();
  EXPECT_TRUE(log.Lines().empty());
}

// A long soak must not grow the kept lines without bound; the newest lines are the ones kept.
TEST(LogTest, KeptLinesAreCappedAndTheNewestSurvive) {
  Log log;
  for (int i = 0; i < 250000; ++i) log.Write(std::to_string(i));
  EXPECT_LE(log.Lines().size(), 100000u);
  EXPECT_EQ(log.Lines().back(), "249999");
  EXPECT_TRUE(log.Contains("200000"));
}

}  // namespace
}  // namespace dh
