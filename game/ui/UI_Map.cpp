/*
 * Loads the build index its caller passes, unless the scene-change gate reports a change under
 * way.
 */
#include "game/ui/UI_Map.h"

#include "engine/core/World.h"
#include "game/core/SceneChangeGate.h"
#include "game/ui/UI_SceneChange.h"

void UI_Map::Reflect(dh::Reflector& r) {
  r.method("LoadScene", &UI_Map::LoadScene);
}

void UI_Map::LoadScene(int Sceneint) {
  if (SceneChangeGate::Busy(world())) return;
  UI_SceneChange::LoadBuildIndex(world(), Sceneint);
}
