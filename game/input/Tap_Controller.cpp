/*
 * Turns one trigger flag into one fixture call. Awake walks the dispatch table, keeps the first
 * row whose flag is set and stores the component its lookup finds. OnTap later uses that stored
 * pair, after checking that the object can still be touched. Taps therefore depend on Awake having
 * run, and changing a flag afterwards has no effect.
 */
#include "game/input/Tap_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

void Tap_Controller::Reflect(dh::Reflector& r) {
  r.field("triggerAnimation", triggerAnimation);
  r.field("triggerLamp", triggerLamp);
  r.field("triggerBin", triggerBin);
  r.field("triggerDoor", triggerDoor);
  r.field("triggerHob", triggerHob);
  r.field("triggerStaircaseButton", triggerStaircaseButton);
  r.field("triggerTab", triggerTab);
  r.field("triggerWindow", triggerWindow);
  r.field("triggerSE", triggerSE);
  r.field("triggerDoubleDoor", triggerDoubleDoor);
  r.field("triggerBathtub", triggerBathtub);
  r.field("triggerToiletPaper", triggerToiletPaper);
  r.field("triggerOpenBag", triggerOpenBag);
  r.field("triggerXmasTree", triggerXmasTree);
  r.field("triggerFireplace", triggerFireplace);
  r.field("triggerRadio", triggerRadio);
  r.field("triggerXmasPresent", triggerXmasPresent);
  r.field("triggerXmasServingDish", triggerXmasServingDish);
  r.field("triggerElevator", triggerElevator);
  r.field("triggerElevatorWithNumber", triggerElevatorWithNumber);
  r.field("triggerPE", triggerPE);
  r.field("triggerTicketMachine", triggerTicketMachine);
  r.field("triggerNumberCounter", triggerNumberCounter);
  r.field("triggerSlidingDoors", triggerSlidingDoors);
  r.field("triggerPrinter", triggerPrinter);
  r.field("triggerGrill", triggerGrill);
  r.field("triggerDuckMachine", triggerDuckMachine);
  r.field("triggerBowlingLane", triggerBowlingLane);
  r.field("triggerPEwithButton", triggerPEwithButton);
  r.field("triggerPanel", triggerPanel);
  r.field("triggerComputer", triggerComputer);
  r.method("OnTap", &Tap_Controller::OnTap);
}

// The fixture is resolved once: one added to the object later is not seen.
void Tap_Controller::Awake() {
  for (const Route& route : Routes()) {
    // The row holds a pointer to member, so this reads that row's flag on this controller.
    if (!(this->*route.flag)) continue;
    route_ = &route;
    myFixture = route.find(gameObject());
    if (!myFixture)
      world().GetLog().Write("Problem inside Tap_Controller > Awake: '" + gameObject().name + "' has " +
                             std::string(route.flagName) + " but no " + std::string(route.fixtureType));
    // Stops even when the lookup failed: a later flag is not tried in its place.
    return;
  }
}

void Tap_Controller::OnTap() {
  // route_ is null when no listed flag was set; tap is null for a row that only looks up its
  // fixture.
  if (!StillTappable() || !route_ || !route_->tap) return;
  if (dh::Component* fixture = myFixture.Get()) route_->tap(*fixture);
}

// The touch router remembers the object a touch began on; by the time the finger lifts the object
// may have been put away or made untouchable.
bool Tap_Controller::StillTappable() const {
  if (!gameObject().ActiveInHierarchy()) return false;
  // One enabled collider is enough; an object with none at all cannot be tapped.
  for (const dh::Collider2D* collider : gameObject().GetComponents<dh::Collider2D>())
    if (collider->enabled()) return true;
  return false;
}
