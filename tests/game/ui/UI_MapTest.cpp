/*
 * Drives scene loads through the map and the map button in a bare world, and checks that a load
 * asked for during one frame takes effect only in the next.
 */
#include "game/ui/UI_Map.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/ui/UI_Button_Map.h"

namespace {

// Three empty scenes; the map and the map button live in every one, as run-wide interface does.
std::shared_ptr<dh::SceneSource> SceneWithMap() {
  return std::make_shared<dh::CodeScene>("with map", [](dh::World& w) {
    dh::GameObject* o = w.CreateObject("Map");
    o->AddComponent<UI_Map>();
    o->AddComponent<UI_Button_Map>();
  });
}

TEST(UI_MapTest, MapButtonsLoadTheirSceneAtTheNextFrameAndTheMapButtonGoesBackToTheMap) {
  dh::World world;
  world.Scenes().SetBuild({SceneWithMap(), SceneWithMap(), SceneWithMap()});
  ASSERT_TRUE(world.Scenes().LoadNow(0).empty());
  world.Frame();

  world.FindObjectOfType<UI_Map>()->LoadScene(2);
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0) << "the load waits for the next frame";
  world.Frame();
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 2);

  // Looked up afresh because each scene creates its own button. LoadMap takes no index and must
  // land on scene 0.
  world.FindObjectOfType<UI_Button_Map>()->LoadMap();
  world.Frame();
  EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 0);
}

}  // namespace
