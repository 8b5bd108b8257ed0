#pragma once
// Props are picked out by young children who cannot read: every prop of a build must show a
// picture, not a drawn shape with a word on it. The check loads each scene of the build and looks
// at every prop in it, templates of stations included.
#include "app/common/GameSession.h"
#include "engine/scene/SceneProblem.h"

namespace dh::app {

/// A problem at the sprite's place in its table for every sprite without a picture file that a
/// prop of some scene shows (once per sprite). Scenes that do not load are left to the scene check.
Problems CheckPropPictures(GameSession& session);

}  // namespace dh::app
