#include "game/GameComponents.h"

// The composition root: each area registers its own component types, floor by floor from the bottom.
#include "game/dolls/DollComponents.h"
#include "game/fixtures/FixtureComponents.h"
#include "game/input/InputComponents.h"
#include "game/props/PropComponents.h"
#include "game/state/StateComponents.h"
#include "game/ui/UiComponents.h"

void RegisterGameComponents(dh::ComponentRegistry& registry) {
  RegisterStateComponents(registry);
  RegisterDollComponents(registry);
  RegisterPropComponents(registry);
  RegisterFixtureComponents(registry);
  RegisterInputComponents(registry);
  RegisterUiComponents(registry);
}
