#pragma once
// Lets a profiler see only the timed part of a benchmark: with DH_PERF_CONTROL naming the control
// fifo of `perf record --control=fifo:PATH -D -1`, Open and Close switch recording on and off
// around what a benchmark times, so the setup and the untimed frames stay out of the profile.
// Without the variable both do nothing.
#include <cstdio>

namespace bench {

class ProfileWindow {
 public:
  ProfileWindow();
  ~ProfileWindow();
  ProfileWindow(const ProfileWindow&) = delete;
  ProfileWindow& operator=(const ProfileWindow&) = delete;

  void Open() { Send("enable\n"); }
  void Close() { Send("disable\n"); }

 private:
  void Send(const char* command);
  std::FILE* control_ = nullptr;
};

}  // namespace bench
