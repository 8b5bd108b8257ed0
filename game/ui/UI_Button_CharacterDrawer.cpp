/*
 * Raises its object by moveUpBy along y; calls add up, so two calls lift it twice.
 */
#include "game/ui/UI_Button_CharacterDrawer.h"

void UI_Button_CharacterDrawer::Reflect(dh::Reflector& r) {
  r.field("moveUpBy", moveUpBy);
  r.method("MoveButtonUp", &UI_Button_CharacterDrawer::MoveButtonUp);
}

void UI_Button_CharacterDrawer::MoveButtonUp() {
  dh::Vec3 at = transform().Position();
  at.y += moveUpBy;
  transform().SetPosition(at);
}
