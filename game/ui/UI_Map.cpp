#include "game/ui/UI_Map.h"

#include "engine/core/World.h"

void UI_Map::Reflect(dh::Reflector& r) {
  r.method("LoadScene", &UI_Map::LoadScene);
}

void UI_Map::LoadScene(int Sceneint) {
  world().Scenes().LoadScene(Sceneint);
}
