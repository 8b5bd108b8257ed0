// The car of a scene shows the colour of the car last driven.
#include "game/dolls/ENV_Car.h"

#include <gtest/gtest.h>

#include "DollTestScene.h"
#include "engine/render/Camera.h"
#include "game/input/Camera_Controller.h"
#include "tests/game/GameTestKit.h"

namespace dolltest {
namespace {

// The colours and sprites are filled in before Awaken, and one step runs afterwards, so whatever
// the car does on waking or in its first frame has happened when the pointer is returned.
ENV_Car* AddCar(DollScene& scene, paintColour own) {
  dh::GameObject* object = scene.world.CreateObject("Car");
  auto* car = object->AddComponent<ENV_Car>();
  car->currentCar = own;
  car->mySpriteRenderer = object->AddComponent<dh::SpriteRenderer>();
  car->RedCarSprite = Picture("red car");
  car->YellowCarSprite = Picture("yellow car");
  scene.world.Awaken(object);
  scene.Steps(1);
  return car;
}

TEST(EnvCar, ShowsTheCarTheCameraRemembers) {
  for (paintColour driven : {paintColour::red, paintColour::yellow}) {
    DollScene scene;
    dh::GameObject* camera = gametest::AddMainCamera(scene.world);
    auto* controller = camera->AddComponent<Camera_Controller>();
    scene.world.Awaken(camera);
    controller->CarColour = driven;  // as a car ride sets it before the load
    // The car starts with the colour that was not driven, so the check cannot pass by chance: with
    // red driven it starts yellow and has to end red, sprite included.
    ENV_Car* car = AddCar(scene, driven == paintColour::red ? paintColour::yellow : paintColour::red);
    EXPECT_EQ(car->currentCar, driven);
    EXPECT_EQ(TestDoll::Shows(car->mySpriteRenderer.Get()),
              driven == paintColour::red ? "red car" : "yellow car");
  }
}

// No camera controller is added here, so the red that AddCar set must survive waking and pick the
// sprite.
TEST(EnvCar, WithoutTheCameraItShowsItsOwnColour) {
  DollScene scene;
  ENV_Car* car = AddCar(scene, paintColour::red);
  EXPECT_EQ(TestDoll::Shows(car->mySpriteRenderer.Get()), "red car");
}

}  // namespace
}  // namespace dolltest
