#pragma once
#include <optional>
#include <string>
#include <vector>

namespace dh::app {

/// What `dollhouse` was asked to open.
struct DesktopOptions {
  std::string build;  ///< empty: the main build
  std::string log;    ///< the log file; empty: the default one (DefaultLogFile)
  int scene = 0;
  bool help = false;
};

struct ParsedDesktopArgs {
  std::optional<DesktopOptions> options;
  std::string error;
};

/// `dollhouse [--build DIR] [--scene N] [--log FILE]`, parsed strictly like the runner's command line.
ParsedDesktopArgs ParseDesktopArgs(const std::vector<std::string>& args);
std::string DesktopUsage();

}  // namespace dh::app
