#pragma once
#include "engine/scene/ComponentRegistry.h"

/// Registers the component types of game/input, so that scene files can name them.
void RegisterInputComponents(dh::ComponentRegistry& registry);
