#include "game/core/GameComponents.h"

// One include and one line per game component type, grouped by area; each area adds its own.
#include "game/dolls/ENV_FloorCollider.h"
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

void RegisterGameComponents(dh::ComponentRegistry& registry) {
  // dolls
  registry.Register<ENV_FloorCollider>();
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
}
