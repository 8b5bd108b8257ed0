#pragma once
#include "engine/core/Component.h"

/// The map button of the run-wide interface: back to the start scene's location map.
class UI_Button_Map : public dh::Component {
  DH_COMPONENT(UI_Button_Map)

  static constexpr int kMapScene = 0;

  void Reflect(dh::Reflector& r) override;

  /// Loads the map (build index 0) at the start of the next frame.
  void LoadMap();
};
