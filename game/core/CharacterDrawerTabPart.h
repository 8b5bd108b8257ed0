#pragma once
#include "engine/core/Component.h"

/// A doll's tab in the character drawer, as the doll sees it.
class CharacterDrawerTabPart : public dh::Component {
 public:
  virtual int TabNumber() const = 0;
};
