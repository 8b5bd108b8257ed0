#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// What a doll tells its head: the sorting layer the doll is drawn on and the head's tint.
class DollHeadPart : public dh::Component {
 public:
  virtual void SetDollSortingGroup(const std::string& sortingLayerName) = 0;
  /// Tints the head picture (the doll's face colour).
  virtual void TintHead(dh::Color colour) = 0;
};
