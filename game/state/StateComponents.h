#pragma once
#include "engine/scene/ComponentRegistry.h"

/// Registers the component types of game/state, so that scene files can name them.
void RegisterStateComponents(dh::ComponentRegistry& registry);
