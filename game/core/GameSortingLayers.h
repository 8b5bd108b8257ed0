#pragma once
// The sorting layers the game gives objects itself, so that a build can be told which it must list.
#include <string>
#include <vector>

/// Every sorting-layer name the code sets on a doll, a prop or a part of them: "Selected", the
/// floor and staircase layers, the shelf and hidden layers, the drawer's and the seats'.
std::vector<std::string> GameSortingLayers();
