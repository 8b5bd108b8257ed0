#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Doll_Controller;

/// An area where dolls may not settle on staircases (nor, pushing the trolley, on upper floors).
class ENV_FloorMask : public dh::Component {
  DH_COMPONENT(ENV_FloorMask)
 public:
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

 private:
  // A doll meets the mask with each of its colliders (body, feet, masks) in turn. It stays over
  // the mask until the last of them has left, or the doll would count as outside while its feet
  // still stand in the area.
  struct DollInside {
    dh::Ref<Doll_Controller> doll;
    int colliders = 0;
  };
  std::vector<DollInside> dollsInside_;
};
