/*
 * Picks the car's sprite once, at its start. The colour comes from the hook on the main camera's
 * object, if there is one, and replaces `currentCar` before the sprite is chosen.
 */
#include "game/dolls/ENV_Car.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/DollHooks.h"

void ENV_Car::Reflect(dh::Reflector& r) {
  r.field("currentCar", currentCar);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("RedCarSprite", RedCarSprite);
  r.field("YellowCarSprite", YellowCarSprite);
  r.computed("currentCar", "at its start: the car last driven, as the camera keeps it");
}

// The camera remembers the car last driven; without it the car keeps its own colour.
void ENV_Car::Start() {
  if (const dh::Camera* camera = dh::Camera::Main(world()))
    if (const DrivenCar* driven = FindHookOnSelf(camera->gameObject(), dollhook::kCamera))
      currentCar = driven->CarColourDriven();
  // Yellow is the only colour tested for, so any other value shows the red sprite.
  if (dh::SpriteRenderer* picture = mySpriteRenderer.Get())
    picture->sprite = currentCar == paintColour::yellow ? YellowCarSprite : RedCarSprite;
}
