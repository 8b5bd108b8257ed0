#pragma once
// Which of SDL's video drivers may open the game's window. SDL falls back to drivers that draw
// nowhere ("offscreen", "dummy") when no display is reachable, and the game would then run unseen
// forever; and its Wayland driver, tried without a runtime folder to find the compositor in,
// prints a complaint of its own before failing. So the game names the drivers it accepts.
#include <string>
#include <vector>

namespace dh::app {

/// The drivers worth trying, in SDL's order, as the comma-separated list SDL's video driver
/// hint takes; empty when none is left. `available` is SDL's list of compiled-in drivers.
std::string DisplayDriverList(const std::vector<std::string>& available, bool haveWaylandRuntime);

/// Names the drivers for SDL before it starts, unless the user chose one with SDL_VIDEODRIVER.
/// False when no driver is left that could reach a display.
bool ChooseDisplayDrivers();

}  // namespace dh::app
