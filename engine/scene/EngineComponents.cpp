#include "engine/scene/EngineComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// One include and one line per engine type; each module adds its own as it lands.

namespace dh {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // Components.
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<CapsuleCollider2D>();
  registry.Register<Rigidbody2D>();

  // Asset kinds.
}

}  // namespace dh
