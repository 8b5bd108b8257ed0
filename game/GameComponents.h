#pragma once
#include "engine/scene/ComponentRegistry.h"

/// Registers every component type of the game, so that scene files can name them.
void RegisterGameComponents(dh::ComponentRegistry& registry);
