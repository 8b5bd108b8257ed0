#pragma once
// What must hold of the fixtures after every frame, whatever was tapped:
//  - every dispenser's count lies within its supply: a toilet- or kitchen-roll holder has 0 to 10
//    sheets and shows its empty roll exactly when none is left; a ticket machine or printer has
//    handed out 0 to 6 of its objects, a duck machine 0 to 5, and each is empty exactly when all
//    are out; the play state's counts lie within the same bounds; a number counter's next image is
//    one of its six;
//  - every two-state fixture shows the picture or light of the state its flag names: doors, double
//    doors and windows their open or closed picture, lamps their light and fireplaces their flame
//    exactly while on, grills their cold coals exactly while off, bowling lanes the pins of their
//    state.
#include <string>

namespace dh {
class World;
}

namespace soak {

/// The first fixture that breaks a rule above, as a sentence naming it; empty when none does.
std::string CheckFixtures(const dh::World& world);

}  // namespace soak
