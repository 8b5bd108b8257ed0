/*
 * Passes the doll component types to the registry one by one, as template arguments, so each needs
 * its full class definition and therefore its own include above the function.
 */
#include "game/dolls/DollComponents.h"

#include "game/dolls/Doll_Arm.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Face.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Head.h"
#include "game/dolls/Doll_Mouth.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/Doll_Sleeve.h"
#include "game/dolls/ENV_Bathtub.h"
#include "game/dolls/ENV_Bed.h"
#include "game/dolls/ENV_Car.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/dolls/ENV_FloorMask.h"
#include "game/dolls/ENV_Seat.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/dolls/PERSIST_Doll_01.h"
#include "game/dolls/PERSIST_Doll_02.h"
#include "game/dolls/PERSIST_Doll_03.h"
#include "game/dolls/PERSIST_Doll_04.h"
#include "game/dolls/PERSIST_Doll_05.h"
#include "game/dolls/PERSIST_Doll_06.h"

// A new component type needs both an include and a line here. Leaving out the line still compiles,
// so the omission would go unnoticed until a scene file names the type.
void RegisterDollComponents(dh::ComponentRegistry& registry) {
  registry.Register<Doll_Arm>();
  registry.Register<Doll_Body>();
  registry.Register<Doll_Controller>();
  registry.Register<Doll_Face>();
  registry.Register<Doll_Foot>();
  registry.Register<Doll_Head>();
  registry.Register<Doll_Mouth>();
  registry.Register<Doll_Persistence>();
  registry.Register<Doll_Sleeve>();
  registry.Register<ENV_Bathtub>();
  registry.Register<ENV_Bed>();
  registry.Register<ENV_Car>();
  registry.Register<ENV_FloorCollider>();
  registry.Register<ENV_FloorMask>();
  registry.Register<ENV_Seat>();
  registry.Register<PERSIST_DOLLS>();
  // The numbered classes are distinct types, so each takes a call of its own.
  registry.Register<PERSIST_Doll_01>();
  registry.Register<PERSIST_Doll_02>();
  registry.Register<PERSIST_Doll_03>();
  registry.Register<PERSIST_Doll_04>();
  registry.Register<PERSIST_Doll_05>();
  registry.Register<PERSIST_Doll_06>();
}
