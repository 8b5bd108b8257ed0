#pragma once
// Jobs of a soak run played at once, each in a process of its own, so that a crash or a sanitizer
// report in one stops only that one and names its episode, and no job shares the engine's state
// with another.
#include <functional>
#include <string>

#include "SoakTotals.h"

namespace soak {

/// A job: plays its episodes, adds what it played to the totals; false when an invariant broke.
using SoakJob = std::function<bool(int job, SoakTotals& totals)>;

/// Runs jobs 0 .. count-1 (count 1: in this process), waits for all of them and adds up their
/// totals. False when any job failed, crashed or was stopped; each such job gets a line on stderr.
bool RunJobs(int count, const SoakJob& job, SoakTotals& totals);

/// Writes the text to the file descriptor in one piece where it can, so that lines of jobs
/// running at once do not interleave mid-line.
void WriteWhole(int fd, const std::string& text);

}  // namespace soak
