/*
 * Checks that RunJobs adds up what its jobs played and reports those that failed or died, and that
 * SoakTotals can be written as a line and read back. Each job plays a different amount, so a sum
 * shows which jobs were counted. Jobs need processes of their own, since one kills itself and the
 * test goes on.
 */
#include "SoakJobs.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using soak::RunJobs;
using soak::SoakTotals;

// A job that played `job + 1` episodes of 10 frames each.
bool Plays(int job, SoakTotals& totals) {
  totals.episodes += job + 1;
  totals.frames += 10 * (job + 1);
  return true;
}

TEST(SoakJobsTest, AddsUpWhatEveryJobPlayed) {
  for (int count : {1, 4}) {
    SoakTotals totals;
    EXPECT_TRUE(RunJobs(count, Plays, totals));
    // Four jobs play 1 + 2 + 3 + 4 = 4 * 5 / 2 = 10 episodes, so 100 frames.
    const int episodes = count * (count + 1) / 2;
    EXPECT_EQ(totals.episodes, episodes) << count << " jobs";
    EXPECT_EQ(totals.frames, 10 * episodes) << count << " jobs";
  }
}

TEST(SoakJobsTest, ARunFailsWhenAnyJobFailsOrDiesAndSaysWhich) {
  struct Case {
    const char* what;
    void (*end)();  // how job 2 ends after it played
    const char* said;
  };
  const Case cases[] = {
      {"a broken invariant", nullptr, ""},
      {"a signal", [] { std::raise(SIGKILL); }, "soak: job 2 of 3 was stopped by signal 9"},
      {"another exit status", [] { std::exit(23); },
       "soak: job 2 of 3 ended with status 23 before it finished"},
  };
  for (const Case& c : cases) {
    SoakTotals totals;
    testing::internal::CaptureStderr();
    const bool held = RunJobs(
        3,
        [&c](int job, SoakTotals& played) {
          Plays(job, played);
          // Jobs count from 0 here but from 1 in the messages, so this is "job 2 of 3".
          if (job != 1) return true;
          // Neither ending returns, so this job's 2 episodes are lost: 4 remain instead of 6.
          if (c.end) c.end();
          return false;
        },
        totals);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(held) << c.what;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    // The jobs that held still count, and so does the failed one that could hand its totals on.
    EXPECT_EQ(totals.episodes, c.end ? 1 + 3 : 1 + 2 + 3) << c.what;
  }
}

TEST(SoakTotalsTest, ReadsBackOnlyWhatItWrote) {
  SoakTotals totals{2, 3000, 7, 40, 50, 6, 1};
  SoakTotals read;
  ASSERT_TRUE(read.FromLine(totals.ToLine()));
  EXPECT_EQ(read.ToLine(), totals.ToLine());
  for (const char* bad : {"", "1 2 3", "1 2 3 4 5 6 7 8", "1 2 x 4 5 6 7"})
    EXPECT_FALSE(read.FromLine(bad)) << bad;
  // A refused line must leave the earlier totals untouched.
  EXPECT_EQ(read.ToLine(), totals.ToLine());
}

}  // namespace
