#pragma once
// What must hold of containers and surprise boxes after every frame, whatever was played:
//  - a container or the washing machine's drum holds between none and all of its slots, filled
//    from the first up, is full exactly when every slot is taken, and no prop lies in two of them;
//    every prop in a container's slot is its child;
//  - every prop a surprise box let out is in the run's prop list;
//  - the packaging of an opened box is gone a second after it opened (a little more for the frame).
#include <map>
#include <string>

namespace dh {
class Component;
class World;
}  // namespace dh

namespace soak {

class ContainerChecks {
 public:
  /// The first container or box that breaks a rule above, as a sentence naming it; empty when
  /// none does.
  std::string Check(const dh::World& world);

 private:
  std::string CheckBoxes(const dh::World& world);

  std::map<const dh::Component*, double> openedAt_;  // box, game time its contents were first seen
};

}  // namespace soak
