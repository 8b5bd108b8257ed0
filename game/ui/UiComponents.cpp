/*
 * Hands the concrete component classes of the interface to the registry it is given, one call a
 * type. Each class is a template argument, so its header has to be included here. A new component
 * needs both an include and a line below before scene data can name it.
 */
#include "game/ui/UiComponents.h"

#include "game/ui/Character_Drawer.h"
#include "game/ui/UI_BackButton_Mall.h"
#include "game/ui/UI_BoatButton.h"
#include "game/ui/UI_BonusLevelButton.h"
#include "game/ui/UI_Button_CharacterDrawer.h"
#include "game/ui/UI_Button_Map.h"
#include "game/ui/UI_CharacterDrawer.h"
#include "game/ui/UI_CharacterDrawer_Slot.h"
#include "game/ui/UI_CharacterDrawer_Tab.h"
#include "game/ui/UI_Map.h"
#include "game/ui/UI_SceneChange.h"
#include "game/ui/UI_SceneChange_Elevator.h"
#include "game/ui/UI_SceneChange_School.h"

void RegisterUiComponents(dh::ComponentRegistry& registry) {
  registry.Register<Character_Drawer>();
  registry.Register<UI_BackButton_Mall>();
  registry.Register<UI_BoatButton>();
  registry.Register<UI_BonusLevelButton>();
  registry.Register<UI_Button_CharacterDrawer>();
  registry.Register<UI_Button_Map>();
  registry.Register<UI_CharacterDrawer>();
  registry.Register<UI_CharacterDrawer_Slot>();
  registry.Register<UI_CharacterDrawer_Tab>();
  registry.Register<UI_Map>();
  registry.Register<UI_SceneChange>();
  // This type does nothing, but scene data still names it, so it stays registered.
  registry.Register<UI_SceneChange_Elevator>();
  registry.Register<UI_SceneChange_School>();
}
