#pragma once
#include "engine/core/Component.h"

/// The drawer button; a scene binding can lift it out of the way.
class UI_Button_CharacterDrawer : public dh::Component {
  DH_COMPONENT(UI_Button_CharacterDrawer)

  float moveUpBy = 0;  ///< world units

  void Reflect(dh::Reflector& r) override;

  void MoveButtonUp();
};
