#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/DesktopArgs.h"
#include "app/desktop/DesktopGame.h"

// The main build ships in the source tree; a game started from the repository finds it there.
#ifndef DH_CONTENT_DIR
#define DH_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const dh::app::ParsedDesktopArgs parsed = dh::app::ParseDesktopArgs(args);
  if (!parsed.options) {
    std::cerr << "dollhouse: " << parsed.error << "\n" << dh::app::DesktopUsage();
    return 2;
  }
  if (parsed.options->help) {
    std::cout << dh::app::DesktopUsage();
    return 0;
  }
  return dh::app::DesktopGame::Run(*parsed.options, std::filesystem::path(DH_CONTENT_DIR) / "main",
                                   std::cerr);
}
