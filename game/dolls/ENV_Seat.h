#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A seat (or car seat) a dropped doll can sit on; remembers who sits there.
class ENV_Seat : public dh::Component {
  DH_COMPONENT(ENV_Seat)
 public:
  bool isCarSeat = false;
  int carSeatNumber = 0;  ///< 1, 2: the house car; 3, 4: the red car; 5, 6: the yellow car
  bool isOccupied = false;
  dh::Vec2 seatPosition;                ///< world point where the occupant is placed
  dh::Ref<dh::GameObject> dollInChair;  ///< the occupant's seat-contact object
  bool CustomLayer = false;             ///< draw the occupant on CustomLayerName
  std::string CustomLayerName;

  void Reflect(dh::Reflector& r) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;
};
