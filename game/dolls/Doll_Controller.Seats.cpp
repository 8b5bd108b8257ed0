// Seats and cars: a released doll sits on the seat it was let go over, if the seat is free or is
// already its own; a doll takes one seat at a time.
#include "game/dolls/Doll_Controller.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Body.h"
#include "game/dolls/Doll_Persistence.h"
#include "game/dolls/ENV_Seat.h"
#include "game/state/PERSISTENCE.h"

namespace {

constexpr float kSeatDepth = -10;

}  // namespace

void Doll_Controller::CheckIfDollIsSeated(bool overChairCollider, dh::GameObject* chairTransform) {
  if (!chairTransform || isPushingTrolley) return;
  ENV_Seat* seat = chairTransform->GetComponent<ENV_Seat>();
  if (!seat) return;
  const bool mine = dollsArse && seat->dollInChair.Get() == dollsArse.Get();
  if (overChairCollider && (mine || !seat->isOccupied)) {
    TakeSeat(*seat);
    return;
  }
  if (!overChairCollider && mine) {
    seat->isOccupied = false;
    seat->dollInChair = nullptr;
  }
}

void Doll_Controller::TakeSeat(ENV_Seat& seat) {
  HoldStill();
  SetSortingLayerName(seat.CustomLayer ? seat.CustomLayerName : std::string(SortingLayer::kFurniture));
  transform().SetPosition({seat.seatPosition.x, seat.seatPosition.y, kSeatDepth});
  LeaveOtherSeat(seat);
  seat.isOccupied = true;
  seat.dollInChair = dollsArse;
  lastSeat_ = &seat;
  seatTakenNow_ = true;
  if (Doll_Body* body = myBody.Get()) body->DollHasBeenSeated(true);
  RecordRestingPlace();
}

// A doll let go over a second seat while still touching the first would be named by both.
void Doll_Controller::LeaveOtherSeat(const ENV_Seat& seat) {
  ENV_Seat* last = lastSeat_.Get();
  if (!last || last == &seat || !dollsArse || last->dollInChair.Get() != dollsArse.Get()) return;
  last->isOccupied = false;
  last->dollInChair = nullptr;
}

// Let go anywhere but on the seat it had, the doll gives that seat up, also when it last touched
// another seat (the seat frees itself when the doll's seat contact leaves it, which it may never
// have touched).
void Doll_Controller::LeaveSeatBehind() {
  ENV_Seat* last = lastSeat_.Get();
  if (seatTakenNow_ || !last || !dollsArse || last->dollInChair.Get() != dollsArse.Get()) return;
  last->isOccupied = false;
  last->dollInChair = nullptr;
}

// A doll sitting on its seat stays there when its foot meets a floor (as after a scene load).
bool Doll_Controller::SeatedOnItsSeat() const {
  if (!OnChair) return false;
  if (const Doll_Body* body = myBody.Get()) return body->isSitting;
  // A doll drawn without a body part sits while its seat names it.
  const ENV_Seat* seat = ChairTransform ? ChairTransform->GetComponent<ENV_Seat>() : nullptr;
  return seat && dollsArse && seat->dollInChair.Get() == dollsArse.Get();
}

void Doll_Controller::RemoveDollFromCar() {
  OnChair = false;
  inCar = false;
  carSeatNumber = 0;
  PERSISTENCE* state = PERSISTENCE::instance->Get();
  if (!state) return;
  for (int seat = 1; seat <= PERSISTENCE::kCarSeats; ++seat) {
    int* rider = state->DollInCarSeat(seat);
    if (*rider != dollID) continue;
    *rider = 0;
    return;
  }
}

void Doll_Controller::RemoveDollFromChair() {}

void Doll_Controller::RecordRestingPlace() {
  if (overCharacterDrawer) return;
  if (Doll_Persistence* persistence = myDollPersistence.Get()) {
    persistence->lastPosition = transform().Position();
    persistence->lastSortingLayer = SortingLayerName();
  }
}
