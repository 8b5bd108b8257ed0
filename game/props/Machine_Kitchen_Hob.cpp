#include "game/props/Machine_Kitchen_Hob.h"

void Machine_Kitchen_Hob::Reflect(dh::Reflector& r) {
  r.field("isOn", isOn);
  r.method("BurnersTapped", &Machine_Kitchen_Hob::BurnersTapped);
}

// The pans hear it at once, inside this call.
void Machine_Kitchen_Hob::BurnersTapped(bool switchedOn) {
  isOn = switchedOn;
  if (switchedOn)
    OnActivateBurners->Raise();
  else
    OnDeactivateBurners->Raise();
}
