#pragma once
// What the page can ask the running game, so that a browser test checks the world itself rather
// than pixels, and knows where on the page to touch: objects by their id paths, world points.
#include <string>

#include "engine/core/Math.h"

namespace dh {
class World;
}

namespace dh::app {

/// The object at `idPath` as JSON: {"found", "active", "position": [x, y, z], "sortingLayer",
/// "page": [x, y]}, where "page" is where it shows on the page, in the page's units from the top
/// left; only {"found": false} when there is none.
std::string QueryObject(World& world, const std::string& idPath);

/// Where a world point shows on the page, as {"page": [x, y]}, as the last drawn frame's camera
/// shows it.
std::string QueryWorldPoint(World& world, Vec2 point);

}  // namespace dh::app
