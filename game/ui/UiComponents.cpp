#include "game/ui/UiComponents.h"

#include "game/ui/UI_Button_Map.h"
#include "game/ui/UI_Map.h"

void RegisterUiComponents(dh::ComponentRegistry& registry) {
  registry.Register<UI_Button_Map>();
  registry.Register<UI_Map>();
}
