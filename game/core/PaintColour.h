#pragma once
#include "engine/core/Reflect.h"

/// Colour of the two cars a doll can ride in; the camera remembers the one last driven.
DH_ENUM(paintColour, red, yellow)
