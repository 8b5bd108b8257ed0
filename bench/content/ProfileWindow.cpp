/*
 * Sends commands through one stream held from construction to destruction.
 */
#include "ProfileWindow.h"

#include <cstdlib>

namespace bench {

ProfileWindow::ProfileWindow() {
  // A failed open leaves control_ null, the same as no variable.
  if (const char* path = std::getenv("DH_PERF_CONTROL"); path && *path) control_ = std::fopen(path, "w");
}

ProfileWindow::~ProfileWindow() {
  if (control_) std::fclose(control_);
}

void ProfileWindow::Send(const char* command) {
  if (!control_) return;
  std::fputs(command, control_);
  // Unflushed, the command would wait in stdio's buffer while the timed code runs.
  std::fflush(control_);
}

}  // namespace bench
