#pragma once
#include "engine/core/Component.h"

/// An area where dolls may not settle on staircases (nor, pushing the trolley, on upper floors).
class ENV_FloorMask : public dh::Component {
  DH_COMPONENT(ENV_FloorMask)
 public:
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;
};
