#pragma once
#include "engine/scene/ComponentRegistry.h"

/// Registers the component types of game/props, so that scene files can name them.
void RegisterPropComponents(dh::ComponentRegistry& registry);
