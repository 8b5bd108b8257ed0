#pragma once
#include "engine/scene/ComponentRegistry.h"

/// Registers the component types of game/dolls, so that scene files can name them.
void RegisterDollComponents(dh::ComponentRegistry& registry);
