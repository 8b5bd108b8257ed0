#pragma once
#include <string>

#include "engine/core/Component.h"

namespace dh {

/// Draws its object and all children as one unit at its own sorting layer and order; inside the
/// unit the members sort among themselves by their own layer, order and depth.
class SortingGroup : public Component {
  DH_COMPONENT(SortingGroup)
  std::string sortingLayerName = "Default";
  /// Deferred: a game component may owe the group its order (dolls and props taking turns).
  Deferred<int> sortingOrder{this};

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dh
