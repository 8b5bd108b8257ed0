#include "game/ui/UI_Button_Map.h"

#include "engine/core/World.h"

void UI_Button_Map::Reflect(dh::Reflector& r) {
  r.method("LoadMap", &UI_Button_Map::LoadMap);
}

void UI_Button_Map::LoadMap() {
  world().Scenes().LoadScene(kMapScene);
}
