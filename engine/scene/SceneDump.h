#pragma once
// The state dump: every object of the world with its id, name, tag, layer, active flag, local and
// world transform, and every reflected field of every component. It is written in the scene file
// format ("world" is for reading only), so a dump loads back as a scene, and dump -> load -> dump
// gives the same text.
#include <string>

#include "engine/scene/Json.h"

namespace dh {

class World;

/// Every object of the world (roots in creation order, children in hierarchy order) as JSON.
Json DumpWorld(World& world);
/// The same as indented text, ending in a newline.
std::string DumpWorldText(World& world);

}  // namespace dh
