#pragma once
#include "engine/core/Component.h"

/// Something a doll passes through that gives it the next fur colour of the run-wide colour list.
class FurColourSource : public dh::Component {
 public:
  /// Index into the play state's fur colours of the colour the doll takes now.
  virtual int NextColour() = 0;
};
