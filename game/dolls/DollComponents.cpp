#include "game/dolls/DollComponents.h"

#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/dolls/ENV_FloorMask.h"
#include "game/dolls/ENV_Seat.h"
#include "game/dolls/PERSIST_DOLLS.h"

void RegisterDollComponents(dh::ComponentRegistry& registry) {
  registry.Register<Doll_Controller>();
  registry.Register<Doll_Foot>();
  registry.Register<Doll_Persistence>();
  registry.Register<ENV_FloorCollider>();
  registry.Register<ENV_FloorMask>();
  registry.Register<ENV_Seat>();
  registry.Register<PERSIST_DOLLS>();
}
