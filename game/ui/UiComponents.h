#pragma once
#include "engine/scene/ComponentRegistry.h"

/// Registers the component types of game/ui, so that scene files can name them.
void RegisterUiComponents(dh::ComponentRegistry& registry);
