#pragma once
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Makes a fixture answer a tap: a lamp, door, bin, lift button, drawer tab, machine and so on.
/// Scene data sets one trigger flag; on creation the first flag set, in the order of the dispatch
/// table, picks the fixture component (on this object, or for doors and bags on it or an ancestor),
/// and a tap calls that fixture's operation. A flag without its fixture is a scene mistake: it is
/// logged once, and taps do nothing.
class Tap_Controller : public dh::Component {
  DH_COMPONENT(Tap_Controller)

  struct Route;

  // Trigger flags, in declaration order.
  bool triggerAnimation = false;
  bool triggerLamp = false;
  bool triggerBin = false;
  bool triggerDoor = false;
  bool triggerHob = false;
  bool triggerStaircaseButton = false;
  bool triggerTab = false;
  bool triggerWindow = false;
  bool triggerSE = false;
  bool triggerDoubleDoor = false;
  bool triggerBathtub = false;
  bool triggerToiletPaper = false;
  bool triggerOpenBag = false;
  bool triggerXmasTree = false;
  bool triggerFireplace = false;
  bool triggerRadio = false;
  bool triggerXmasPresent = false;
  bool triggerXmasServingDish = false;
  bool triggerElevator = false;
  bool triggerElevatorWithNumber = false;
  bool triggerPE = false;
  bool triggerTicketMachine = false;
  bool triggerNumberCounter = false;
  bool triggerSlidingDoors = false;
  bool triggerPrinter = false;
  bool triggerGrill = false;
  bool triggerDuckMachine = false;
  bool triggerBowlingLane = false;
  bool triggerPEwithButton = false;
  // Select nothing: a tap on such an object does nothing.
  bool triggerPanel = false;
  bool triggerComputer = false;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Works the chosen fixture. Nothing happens when this object was deactivated or its collider
  /// switched off since the touch began (a box that two fingers were on must not give two gifts).
  void OnTap();

  /// The dispatch table, in the order that decides between flags.
  static std::span<const Route> Routes();
  /// The fixture found on creation, or null.
  dh::Component* Fixture() const { return myFixture.Get(); }

 private:
  bool StillTappable() const;

  const Route* route_ = nullptr;
  dh::Ref<dh::Component> myFixture;
};

/// One row of the dispatch table: the flag, where its fixture is looked up, what a tap calls.
struct Tap_Controller::Route {
  bool Tap_Controller::*flag;
  std::string_view flagName;
  std::string_view fixtureType;
  dh::Component* (*find)(const dh::GameObject& object);
  void (*tap)(dh::Component& fixture);  ///< null: the fixture is only looked up
};
