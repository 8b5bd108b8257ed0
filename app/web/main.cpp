// The page's program: the page passes its address's options (?scene=1) as the command line.
#include <emscripten.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/DesktopArgs.h"
#include "app/web/WebGame.h"
#include "app/web/WebQuery.h"

// The page's questions, called from its script once the game runs.
extern "C" {

EMSCRIPTEN_KEEPALIVE long dh_frames_drawn() {
  const dh::app::WebGame* game = dh::app::WebGame::Running();
  return game ? game->FramesDrawn() : 0;
}

/// The returned text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* dh_query_object(const char* idPath) {
  static std::string answer;
  dh::app::WebGame* game = dh::app::WebGame::Running();
  answer = game ? dh::app::QueryObject(game->GetWorld(), idPath) : std::string("{\"found\":false}");
  return answer.c_str();
}

/// Likewise.
EMSCRIPTEN_KEEPALIVE const char* dh_query_world_point(float x, float y) {
  static std::string answer;
  dh::app::WebGame* game = dh::app::WebGame::Running();
  answer = game ? dh::app::QueryWorldPoint(game->GetWorld(), {x, y}) : std::string("{}");
  return answer.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const dh::app::ParsedDesktopArgs parsed = dh::app::ParseDesktopArgs(args);
  if (!parsed.options || parsed.options->help) {
    std::cerr << "dollhouse: " << (parsed.options ? "" : parsed.error + "\n") << dh::app::DesktopUsage();
    return 2;
  }
  // The page packs the content folder at /content.
  return dh::app::WebGame::Start(*parsed.options, "/content/main", std::cerr);
}
