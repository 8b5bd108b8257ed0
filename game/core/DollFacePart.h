#pragma once
#include <string>

#include "engine/core/Component.h"

/// What a doll tells its face: the sorting layer the doll is drawn on.
class DollFacePart : public dh::Component {
 public:
  virtual void SetDollSortingGroup(const std::string& sortingLayerName) = 0;
};
