#pragma once
#include <deque>
#include <vector>

#include "engine/core/Component.h"

/// The drawer's layout notes as the scene author keeps them; the drawer itself does not read them.
class UI_CharacterDrawer : public dh::Component {
  DH_COMPONENT(UI_CharacterDrawer)

  std::vector<dh::Vec2> positionList;
  std::deque<bool> availabilityList;

  void Reflect(dh::Reflector& r) override;
};
