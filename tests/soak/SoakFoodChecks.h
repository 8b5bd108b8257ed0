#pragma once
// What must hold of food that refills its spot, and of frying pans, after every frame:
//  - a candy or tray spot holds at most one waiting copy (one still to be taken, on the spot it was
//    made on), and a waiting copy is never carried;
//  - an open pizza box holds at most one waiting slice, and a waiting slice lies in the box it
//    names; a slice taken from its box is in the run's prop list;
//  - a frying pan steams only while it stands on a hob whose burners are on.
#include <string>

namespace dh {
class World;
}

namespace soak {

class FoodChecks {
 public:
  /// The first candy, tray, slice or pan that breaks a rule above, as a sentence naming it; empty
  /// when none does.
  std::string Check(const dh::World& world) const;

 private:
  std::string CheckSpots(const dh::World& world) const;
  std::string CheckSlices(const dh::World& world) const;
  std::string CheckPans(const dh::World& world) const;
};

}  // namespace soak
