#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace dh {

/// Registers every component type and asset kind of the engine, so that scene files can name them.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace dh
