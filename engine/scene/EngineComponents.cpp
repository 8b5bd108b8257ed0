#include "engine/scene/EngineComponents.h"

// One include and one line per engine type; each module adds its own as it lands.

namespace dh {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // Components.

  // Asset kinds.
}

}  // namespace dh
