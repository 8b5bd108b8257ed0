#pragma once
// Stand-ins for what the camera and the touch router reach through the hooks of
// game/input/InputHooks.h. Each answers to the type name its hook is looked up by and counts what it
// was told.
#include <memory>

#include "engine/core/Component.h"
#include "game/input/InputHooks.h"
#include "tests/game/GameTestKit.h"

namespace inputtest {

/// Stands in for the drawer's tabs: counts how often the camera toggles and closes them.
class DrawerTabsSpy : public dh::Component, public CharacterDrawerToggle {
  GAMETEST_HOOK_DOUBLE(DrawerTabsSpy, inputhook::kCharacterDrawer)
  int toggles = 0;
  int closes = 0;
  void ActivateCharacterDrawer() override { ++toggles; }
  void CloseCharacterDrawer() override { ++closes; }
};

}  // namespace inputtest
