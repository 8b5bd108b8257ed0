#include "game/core/GameSortingLayers.h"

#include <algorithm>

#include "game/core/FloorLevels.h"
#include "game/core/Vocabulary.h"

// Taken from the level rules themselves, so that a new level's layer is asked for as soon as the
// game can give it.
std::vector<std::string> GameSortingLayers() {
  std::vector<std::string> layers;
  auto add = [&layers](std::string_view name) {
    if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.emplace_back(name);
  };
  for (std::string_view name :
       {SortingLayer::kSelected, SortingLayer::kCharacters, SortingLayer::kProps, SortingLayer::kFurniture,
        SortingLayer::kHiddenDoll, SortingLayer::kCharacterDrawer, SortingLayer::kDefault})
    add(name);
  for (int level = FloorLevels::kLowestPropLevel; level <= FloorLevels::kHighestFloor; ++level)
    if (auto layer = FloorLevels::PropSortingLayer(level)) add(*layer);
  for (int level = FloorLevels::kHiddenDollLevel; level <= FloorLevels::kLastStaircaseCrossing; ++level)
    if (auto floor = FloorLevels::ForDoll(level)) add(floor->sortingLayer);
  return layers;
}
