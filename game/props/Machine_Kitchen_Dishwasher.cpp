/*
 * Shows or hides the drawer along with the door, and starts the particles on opening.
 */
#include "game/props/Machine_Kitchen_Dishwasher.h"

#include "engine/media/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void Machine_Kitchen_Dishwasher::Reflect(dh::Reflector& r) {
  r.field("DishwasherDoor", DishwasherDoor);
  r.field("DishwasherDrawer", DishwasherDrawer);
  r.field("myParticleSystem", myParticleSystem);
  r.method("TriggerParticleEffect", &Machine_Kitchen_Dishwasher::TriggerParticleEffect);
}

void Machine_Kitchen_Dishwasher::Awake() {
  // A particle system already assigned is kept; the object's own is only the fallback.
  if (!myParticleSystem) myParticleSystem = GetComponent<dh::ParticleSystem>();
}

void Machine_Kitchen_Dishwasher::TriggerParticleEffect(bool open) {
  if (DishwasherDrawer) DishwasherDrawer->SetEnabled(open);
  // Closing hides the drawer but does not stop the particles.
  if (open && myParticleSystem) myParticleSystem->Play();
}
