/*
 * Exposes two lists to reflection and does nothing else with them.
 */
#include "game/ui/UI_CharacterDrawer.h"

void UI_CharacterDrawer::Reflect(dh::Reflector& r) {
  r.field("positionList", positionList);
  r.field("availabilityList", availabilityList);
}
