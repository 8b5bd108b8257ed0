#pragma once
#include "engine/core/Component.h"

/// The start scene's location map: each location button loads its scene at once, with no curtain
/// and no wait.
class UI_Map : public dh::Component {
  DH_COMPONENT(UI_Map)

  void Reflect(dh::Reflector& r) override;

  /// Loads build index `Sceneint` at the start of the next frame.
  void LoadScene(int Sceneint);
};
