/*
 * Hands each component class to the caller's registry through its own template call, keeping no
 * state here.
 */
#include "game/input/InputComponents.h"

#include "game/input/CameraCollider.h"
#include "game/input/Camera_Controller.h"
#include "game/input/FixedTapable.h"
#include "game/input/Input_Controller.h"
#include "game/input/Lerp_Behaviour.h"
#include "game/input/Selectable.h"
#include "game/input/Tap_Controller.h"
#include "game/input/UserInputHandler.h"

// Nothing here discovers classes by itself, so a new component needs both its header and a call.
void RegisterInputComponents(dh::ComponentRegistry& registry) {
  registry.Register<CameraCollider>();
  registry.Register<Camera_Controller>();
  registry.Register<FixedTapable>();
  registry.Register<Input_Controller>();
  registry.Register<Lerp_Behaviour>();
  registry.Register<Selectable>();
  registry.Register<Tap_Controller>();
  registry.Register<UserInputHandler>();
}
