#include "game/dolls/Doll_Persistence.h"

#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "game/core/PaintColour.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Controller.h"
#include "game/state/PERSISTENCE.h"

namespace {

constexpr int kGroundFloor = 1;
constexpr int kHouse = 3;
constexpr int kBonusLevel = 4;
constexpr float kPlacedScale = 1;
// Depth keeps scale 1: a depth scale of 0 would put the doll's parts at its own depth, and a touch
// would pick a part instead of the doll.
constexpr float kDepthScale = 1;

bool IsLevel(int level) {
  return level >= 1 && level <= 7;
}

const dh::Vec2* CarSeatLocation(const PERSISTENCE& state, int location) {
  const dh::Vec2* locations[] = {&state.carSeatLocation01, &state.carSeatLocation02,
                                 &state.carSeatLocation03, &state.carSeatLocation04,
                                 &state.carSeatLocation05, &state.carSeatLocation06};
  return location >= 1 && location <= 6 ? locations[location - 1] : nullptr;
}

void PlaceAtCarSeat(Doll_Controller& doll, int location) {
  const PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  if (const dh::Vec2* at = CarSeatLocation(*state, location)) doll.transform().SetPosition({at->x, at->y, 0});
}

// The colour of the car last driven, from the run-wide camera (a top-level object); yellow, the
// colour a run starts with, when there is none.
paintColour DrivenCarColour(const dh::World& world) {
  for (const auto& object : world.Objects())
    if (!object->Parent() && object->IsLive() && !object->IsDestroyed())
      if (const DrivenCar* camera = FindHookOnSelf(*object, dollhook::kCamera))
        return camera->CarColourDriven();
  return paintColour::yellow;
}

}  // namespace

void Doll_Persistence::Reflect(dh::Reflector& r) {
  r.field("dollIsOnLevel", dollIsOnLevel);
  r.field("lastPosition", lastPosition);
  r.field("lastSortingLayer", lastSortingLayer);
  r.field("MyDoll", MyDoll);
  r.computed("MyDoll", "when it is created: the Doll_Controller on its object");
  r.method("NINJAkitty", &Doll_Persistence::NINJAkitty);
}

void Doll_Persistence::Awake() {
  MyDoll = GetComponent<Doll_Controller>();
}

void Doll_Persistence::NINJAkitty() {
  Doll_Controller* doll = MyDoll.Get();
  if (!doll) return;
  doll->LandDrawerMoves();
  doll->LetGoOfTrolley();
  dollIsOnLevel = doll->currentLevel;
  const int build = world().Scenes().ActiveSceneIndex();
  const bool levelIsBuild = dollIsOnLevel == build;
  const bool levelIsAnother = !levelIsBuild && IsLevel(dollIsOnLevel);
  if (doll->overCharacterDrawer)
    FromTheDrawer(*doll, build, levelIsBuild, levelIsAnother);
  else if (!doll->isOnStaircase && !doll->inCar)
    OnItsFloor(*doll, build, levelIsBuild, levelIsAnother);
  else if (doll->inCar)
    RideInTheCar(*doll, build);
  else
    SetLevel(*doll, build), build == kBonusLevel ? doll->DollInCDOnSceneChange() : void();
}

// A doll in (or touching) the drawer comes out when its own scene is shown, unless the player put
// it there; on the bonus level every doll is parked.
void Doll_Persistence::FromTheDrawer(Doll_Controller& doll, int build, bool levelIsBuild,
                                     bool levelIsAnother) {
  if (build == kBonusLevel) {
    doll.DollInCDOnSceneChange();
    return;
  }
  if (build < kGroundFloor || build > kHouse) return;
  if (levelIsAnother) {
    doll.DollInCDOnSceneChange();
    return;
  }
  if (!levelIsBuild || doll.isInCD) return;
  const bool onBed = doll.OnBed;
  Restore(doll);
  if (doll.OnChair)
    if (Doll_Body* body = doll.myBody.Get()) body->DollHasBeenSeated(true);
  TuckInIfABedNamesIt(doll, build == kHouse && onBed);
  if (build == kGroundFloor && doll.inCar) SitInArrivedCar(doll, build);
  doll.UpdateDollOccupancyCD();
}

void Doll_Persistence::OnItsFloor(Doll_Controller& doll, int build, bool levelIsBuild, bool levelIsAnother) {
  if (build == kBonusLevel) {
    doll.DollInCDOnSceneChange();
    return;
  }
  if (build < kGroundFloor || build > kHouse) return;
  if (levelIsBuild)
    Place(doll);
  else if (levelIsAnother)
    doll.DollInCDOnSceneChange();
}

// A rider arrives with its car: at the seat's place in the car shown, or in the drawer when the
// car shown has no such seat.
void Doll_Persistence::RideInTheCar(Doll_Controller& doll, int build) {
  const bool red = DrivenCarColour(world()) == paintColour::red;
  const int seat = doll.carSeatNumber;
  if (build == kGroundFloor) {
    if (red && (seat == 1 || seat == 3)) PlaceAtCarSeat(doll, 3);
    if (red && (seat == 2 || seat == 4)) PlaceAtCarSeat(doll, 4);
    if (!red && (seat == 1 || seat == 5)) PlaceAtCarSeat(doll, 5);
    if (!red && (seat == 2 || seat == 6)) PlaceAtCarSeat(doll, 6);
    SetLevel(doll, kGroundFloor);
  } else if (build == kHouse) {
    if (seat == 1 || seat == (red ? 3 : 5)) PlaceAtCarSeat(doll, 1);
    if (seat == 2 || seat == (red ? 4 : 6)) PlaceAtCarSeat(doll, 2);
    if (seat == (red ? 5 : 3) || seat == (red ? 6 : 4)) {
      world().GetLog().Write(red ? "THE DOLL SHOULD BE IN THE CHARACTER DRAWER ... Red car visible"
                                 : "THE DOLL SHOULD BE IN THE CHARACTER DRAWER ... yellow car visible");
      doll.DollInCDOnSceneChange();
    }
    SetLevel(doll, kHouse);
  } else {
    doll.DollInCDOnSceneChange();
  }
}

void Doll_Persistence::Restore(Doll_Controller& doll) {
  doll.gameObject().SetParent(nullptr, true);
  doll.transform().SetPosition(lastPosition);
  if (dh::SortingGroup* group = doll.mySortingGroup.Get()) group->sortingLayerName = lastSortingLayer;
  doll.transform().SetLocalScale({kPlacedScale, kPlacedScale, kDepthScale});
  doll.overCharacterDrawer = false;
}

// The parent stays as it is; a doll never released yet keeps the place its scene gave it.
void Doll_Persistence::Place(Doll_Controller& doll) {
  doll.transform().SetPosition(lastPosition);
  doll.transform().SetLocalScale({kPlacedScale, kPlacedScale, kDepthScale});
  if (dh::SortingGroup* group = doll.mySortingGroup.Get()) group->sortingLayerName = lastSortingLayer;
}

// A sleeper woke when it was parked; back at its bed it is tucked in again, wherever a bed record
// still names it (and, in the house, whenever it still lies over a bed).
void Doll_Persistence::TuckInIfABedNamesIt(Doll_Controller& doll, bool onBed) {
  if (!onBed && !doll.NamedByABedRecord()) return;
  doll.ResetDollInBed();
}

void Doll_Persistence::SitInArrivedCar(Doll_Controller& doll, int build) {
  world().GetLog().Write("This doll is in a car ...");
  const int seat = doll.carSeatNumber;
  if (seat == 3) world().GetLog().Write("... in seat 03 ");
  if (seat >= 3 && seat <= 6) PlaceAtCarSeat(doll, seat);
  SetLevel(doll, build);
  doll.UpdateDollOccupancyCD();
}

void Doll_Persistence::SetLevel(Doll_Controller& doll, int build) {
  doll.currentLevel = build;
  dollIsOnLevel = build;
}
