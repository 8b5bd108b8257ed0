#include "game/input/InputComponents.h"

#include "game/input/CameraCollider.h"
#include "game/input/Camera_Controller.h"
#include "game/input/Input_Controller.h"

void RegisterInputComponents(dh::ComponentRegistry& registry) {
  registry.Register<CameraCollider>();
  registry.Register<Camera_Controller>();
  registry.Register<Input_Controller>();
}
