/*
 * Exposes the seat's fields and frees the seat when its occupant's contact object leaves the
 * trigger.
 */
#include "game/dolls/ENV_Seat.h"

#include "engine/physics/Collider2D.h"

void ENV_Seat::Reflect(dh::Reflector& r) {
  r.field("isCarSeat", isCarSeat);
  r.field("carSeatNumber", carSeatNumber);
  r.field("isOccupied", isOccupied);
  r.field("seatPosition", seatPosition);
  r.field("dollInChair", dollInChair);
  r.field("CustomLayer", CustomLayer);
  r.field("CustomLayerName", CustomLayerName);
}

void ENV_Seat::OnTriggerExit2D(dh::Collider2D& other) {
  // Another object passing through the trigger must not free a taken seat.
  if (!dollInChair || dollInChair.Get() != &other.gameObject()) return;
  dollInChair = nullptr;
  isOccupied = false;
}
