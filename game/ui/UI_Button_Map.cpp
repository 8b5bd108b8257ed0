/*
 * Asks for the map scene, build index 0, unless the scene-change gate reports a change under way.
 */
#include "game/ui/UI_Button_Map.h"

#include "engine/core/World.h"
#include "game/core/SceneChangeGate.h"
#include "game/ui/UI_SceneChange.h"

void UI_Button_Map::Reflect(dh::Reflector& r) {
  r.method("LoadMap", &UI_Button_Map::LoadMap);
}

void UI_Button_Map::LoadMap() {
  if (SceneChangeGate::Busy(world())) return;
  UI_SceneChange::LoadBuildIndex(world(), kMapScene);
}
