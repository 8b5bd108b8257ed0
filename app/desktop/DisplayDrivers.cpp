/*
 * Narrows SDL's compiled-in video drivers to those that can show a window and gives SDL the rest
 * as a hint. The filtering takes plain values, so it runs without SDL or the environment.
 */
#include "app/desktop/DisplayDrivers.h"

#include <SDL.h>

#include <cstdlib>
#include <set>

namespace dh::app {

std::string DisplayDriverList(const std::vector<std::string>& available, bool haveWaylandRuntime) {
  static const std::set<std::string> drawNowhere{"offscreen", "dummy", "evdev"};
  std::string list;
  for (const std::string& driver : available) {
    if (drawNowhere.contains(driver)) continue;
    if (driver == "wayland" && !haveWaylandRuntime) continue;
    // With x11, wayland and offscreen available but no runtime folder, the list comes out as "x11"
    // alone, without a comma.
    list += (list.empty() ? "" : ",") + driver;
  }
  return list;
}

bool ChooseDisplayDrivers() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return true;
  std::vector<std::string> available;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) available.emplace_back(SDL_GetVideoDriver(i));
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string list = DisplayDriverList(available, runtime && *runtime);
  if (list.empty()) return false;
  // Over an empty SDL_VIDEODRIVER in the environment too, which would otherwise win and mean "any".
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, list.c_str(), SDL_HINT_OVERRIDE);
  return true;
}

}  // namespace dh::app
