#pragma once
// The check of a build's pictures, beside the scene checks: every picture file that a sprite
// names is read and drawn as the game would draw it. A problem names the place in the asset
// table that names the file, then the file itself and, for an SVG, the line of the element.
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneProblem.h"

namespace dh::app {

/// Problems of every picture the build's sprites name: unreadable, not SVG or PNG, not well
/// formed, using what the game does not draw, damaged, or drawing nothing at all.
Problems CheckPictures(const SceneBuild& build);

}  // namespace dh::app
