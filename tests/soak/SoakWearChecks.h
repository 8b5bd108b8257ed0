#pragma once
// What must hold of what dolls hold, wear and eat after every frame, whatever was played:
//  - a paw holds at most one prop; a paw with a prop in it knows it (it is holding, that prop is
//    its item, the doll's flag for that paw is set and the prop counts itself with a doll), and a
//    paw or a doll that says it holds something has that prop in the paw;
//  - a head wears at most one hat and a face at most one pair of glasses and one beard; each worn
//    one is the item its head or face records, and counts itself with a doll;
//  - every "FoodEaten" names a food of the prop list that was put away in that very frame.
#include <map>
#include <string>

namespace dh {
class GameObject;
class World;
}  // namespace dh

namespace soak {

class WearChecks {
 public:
  /// The first paw, head, face or meal that breaks a rule above, as a sentence naming it; empty
  /// when none does.
  std::string Check(dh::World& world);

 private:
  std::string CheckMeals(dh::World& world);

  std::map<const dh::GameObject*, bool> foodActive_;  // listed food, active at the last check
  std::size_t eventsSeen_ = 0;
};

}  // namespace soak
