/*
 * Turns command-line arguments into either a set of options or one error sentence. The arguments
 * are read from left to right, an option other than help takes the argument after it as its value,
 * and the first mistake ends the parsing. Folder and file names are tested only for being empty,
 * not for existing.
 */
#include "app/desktop/DesktopArgs.h"

#include <limits>

#include "app/common/WholeNumber.h"

namespace dh::app {

ParsedDesktopArgs ParseDesktopArgs(const std::vector<std::string>& args) {
  DesktopOptions options;
  bool build = false, scene = false, log = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a mistake in a later argument still gives an error instead of the
      // help.
      options.help = true;
      continue;
    }
    if (a != "--build" && a != "--scene" && a != "--log") {
      return {std::nullopt, (a.starts_with("-") ? "unknown option '" : "unexpected argument '") + a + "'"};
    }
    if (i + 1 >= args.size()) return {std::nullopt, a + " needs a value"};
    bool& seen = a == "--build" ? build : a == "--log" ? log : scene;
    if (seen) return {std::nullopt, a + " is given twice"};
    seen = true;
    // The next argument is taken whatever it looks like: in "--log --scene" the log file is named
    // "--scene".
    const std::string& value = args[++i];
    if (a == "--build") {
      if (value.empty()) return {std::nullopt, "--build: the build folder is empty"};
      options.build = value;
      continue;
    }
    if (a == "--log") {
      if (value.empty()) return {std::nullopt, "--log: the log file is empty"};
      options.log = value;
      continue;
    }
    const auto index = ParseWholeNumber(value, 0, std::numeric_limits<int>::max());
    if (!index)
      return {std::nullopt, "--scene: '" + value + "' is not a build index (a whole number from 0)"};
    // The range given above ends at int's maximum, so the cast loses nothing.
    options.scene = static_cast<int>(*index);
  }
  return {options, {}};
}

std::string DesktopUsage() {
  return "usage: dollhouse [--build DIR] [--scene N] [--log FILE]\n"
         "Opens the build (the main build unless DIR is given) at scene N (default 0) in a window.\n"
         "The game's log goes to FILE (default: dollhouse/dollhouse.log in $XDG_STATE_HOME, else in\n"
         "~/.local/state); the terminal shows only problems to act on, each once.\n"
         "Escape quits; F11 switches full screen on and off.\n";
}

}  // namespace dh::app
