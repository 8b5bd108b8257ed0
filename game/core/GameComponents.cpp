/*
 * Hands the game's component classes to a registry, area by area, as the one place that ties the
 * engine's registry to the concrete doll, input, prop and state types. Each class needs both its
 * include above and its own line in the function, since the type is passed as a template argument.
 */
#include "game/core/GameComponents.h"

// One include and one line per game component type, grouped by area; each area adds its own.
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/Doll_Foot.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/dolls/ENV_FloorMask.h"
#include "game/dolls/ENV_Seat.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/input/CameraCollider.h"
#include "game/input/Camera_Controller.h"
#include "game/input/Input_Controller.h"
#include "game/props/ENV_Bin.h"
#include "game/props/ENV_SurfaceEdge.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Foot.h"
#include "game/props/Prop_Parent.h"
#include "game/state/PERSISTENCE.h"
#include "game/state/UI_Button_Map.h"
#include "game/state/UI_Map.h"

// Adds to the caller's registry and keeps nothing itself. A class that a hook table marks as
// kBuilt must have its line here, because that state promises a registered type.
void RegisterGameComponents(dh::ComponentRegistry& registry) {
  // dolls
  registry.Register<Doll_Controller>();
  registry.Register<Doll_Foot>();
  registry.Register<Doll_Persistence>();
  registry.Register<ENV_FloorCollider>();
  registry.Register<ENV_FloorMask>();
  registry.Register<ENV_Seat>();
  registry.Register<PERSIST_DOLLS>();
  // input
  registry.Register<CameraCollider>();
  registry.Register<Camera_Controller>();
  registry.Register<Input_Controller>();
  // props
  registry.Register<ENV_Bin>();
  registry.Register<ENV_SurfaceEdge>();
  registry.Register<PERSIST_PROPS>();
  registry.Register<Prop_Controller>();
  registry.Register<Prop_Foot>();
  registry.Register<Prop_Parent>();
  // state
  registry.Register<PERSISTENCE>();
  registry.Register<UI_Button_Map>();
  registry.Register<UI_Map>();
}
