#include "game/dolls/ENV_FloorMask.h"

#include "engine/physics/Collider2D.h"
#include "game/dolls/Doll_Controller.h"

namespace {

Doll_Controller* DollOf(dh::Collider2D& c) {
  return c.gameObject().GetComponentInParent<Doll_Controller>();
}

}  // namespace

void ENV_FloorMask::OnTriggerEnter2D(dh::Collider2D& other) {
  if (Doll_Controller* doll = DollOf(other)) doll->isOverFloorMask = true;
}

void ENV_FloorMask::OnTriggerExit2D(dh::Collider2D& other) {
  if (Doll_Controller* doll = DollOf(other)) doll->isOverFloorMask = false;
}
