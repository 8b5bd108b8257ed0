/*
 * Adds the PERSISTENCE component type to the registry it is given.
 */
#include "game/state/StateComponents.h"

#include "game/state/PERSISTENCE.h"

void RegisterStateComponents(dh::ComponentRegistry& registry) {
  registry.Register<PERSISTENCE>();
}
