#pragma once
#include "engine/core/Reflect.h"

/// Which way an up/down lift button takes the player.
DH_ENUM(ElevatorDirection, up, down)
