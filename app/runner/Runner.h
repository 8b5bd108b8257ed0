#pragma once
// The headless runner as a function, so that tests can run it in-process; main only hands it
// the command line. Exit statuses: check gives 0 (no problems) or 1; play gives 0 (every expect
// held), 3 (an expect failed) or 2 (bad arguments, a bad script or a bad build). Messages go to
// `err`, reports meant for the user (check's problems, play's summary) to `out`.
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/RunnerArgs.h"

namespace dh::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitExpectFailed = 3;

/// Runs `dollhouse-run` with the arguments after the program name.
int RunRunner(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheck(const std::string& buildFolder, std::ostream& out, std::ostream& err);
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dh::app
