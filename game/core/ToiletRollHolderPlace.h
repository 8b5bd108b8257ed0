#pragma once
#include "engine/core/Reflect.h"

/// Which of the four toilet-roll holders of a build: the play state keeps a count and the holder of
/// the current scene for each, and a sheet finds its holder again by it.
DH_ENUM(toiletRollHolder, upstairsLeft, upstairsRight, downstairsLeft, downstairsRight)
