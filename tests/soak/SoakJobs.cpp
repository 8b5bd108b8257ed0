#include "SoakJobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace soak {

void WriteWhole(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

namespace {

struct Started {
  pid_t pid = -1;
  int totalsPipe = -1;  // read end: the job's totals, one line, written as it ends
};

// In the job's process: play, hand the totals on, end with the job's verdict. exit() rather
// than _exit() so that the leak check of a sanitized build still runs in every job.
[[noreturn]] void BeJob(int index, const SoakJob& job, int writeEnd) {
  SoakTotals totals;
  const bool held = job(index, totals);
  WriteWhole(writeEnd, totals.ToLine());
  close(writeEnd);
  std::exit(held ? 0 : 1);
}

std::string ReadAll(int fd) {
  std::string text;
  char chunk[256];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

// Waits for one job; false (with a line saying how it ended) unless it held.
bool Collect(int index, int count, const Started& started, SoakTotals& totals) {
  const std::string line = ReadAll(started.totalsPipe);
  close(started.totalsPipe);
  int status = 0;
  while (waitpid(started.pid, &status, 0) < 0 && errno == EINTR) {
  }
  SoakTotals played;
  const bool handedOn = played.FromLine(line);
  if (handedOn) totals.Add(played);
  const std::string job = "soak: job " + std::to_string(index + 1) + " of " + std::to_string(count);
  if (WIFSIGNALED(status)) {
    WriteWhole(2, job + " was stopped by signal " + std::to_string(WTERMSIG(status)) + " (" +
                      strsignal(WTERMSIG(status)) + "); the lines above name its episode\n");
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (handedOn && WEXITSTATUS(status) != 1)  // 1 is a broken invariant, already told
      WriteWhole(2, job + " ended with status " + std::to_string(WEXITSTATUS(status)) +
                        " after its play (a sanitizer's report at exit, above)\n");
    else if (!handedOn)
      WriteWhole(2, job + " ended with status " + std::to_string(WEXITSTATUS(status)) +
                        " before it finished; the lines above name its episode\n");
    return false;
  }
  return handedOn;
}

}  // namespace

bool RunJobs(int count, const SoakJob& job, SoakTotals& totals) {
  if (count <= 1) return job(0, totals);
  std::fflush(nullptr);  // nothing buffered gets written twice by the copies
  std::vector<Started> started;
  bool held = true;
  for (int index = 0; index < count; ++index) {
    int ends[2];
    if (pipe(ends) != 0) {
      WriteWhole(2, std::string("soak: cannot start more jobs (") + std::strerror(errno) + ")\n");
      held = false;
      break;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      for (const Started& other : started) close(other.totalsPipe);
      BeJob(index, job, ends[1]);
    }
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      WriteWhole(2, std::string("soak: cannot start more jobs (") + std::strerror(errno) + ")\n");
      held = false;
      break;
    }
    started.push_back({pid, ends[0]});
  }
  for (std::size_t index = 0; index < started.size(); ++index)
    held = Collect(static_cast<int>(index), count, started[index], totals) && held;
  return held;
}

}  // namespace soak
