/*
 * Switches the light's renderer on or off when told to; without a light the call does nothing.
 */
#include "game/props/Machine_Kitchen.h"

#include "engine/render/SpriteRenderer.h"

void Machine_Kitchen::Reflect(dh::Reflector& r) {
  r.field("OvenDoor", OvenDoor);
  r.field("OvenLight", OvenLight);
  r.method("TriggerLights", &Machine_Kitchen::TriggerLights);
}

void Machine_Kitchen::TriggerLights(bool lightsOn) {
  if (OvenLight) OvenLight->SetEnabled(lightsOn);
}
