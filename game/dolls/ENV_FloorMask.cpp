/*
 * Keeps `isOverFloorMask` set on a doll while its colliders are inside the area, by counting
 * entries and exits per doll.
 */
#include "game/dolls/ENV_FloorMask.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/dolls/Doll_Controller.h"

namespace {

Doll_Controller* DollOf(dh::Collider2D& c) {
  return c.gameObject().GetComponentInParent<Doll_Controller>();
}

}  // namespace

void ENV_FloorMask::OnTriggerEnter2D(dh::Collider2D& other) {
  Doll_Controller* doll = DollOf(other);
  if (!doll) return;
  doll->isOverFloorMask = true;
  auto inside = std::find_if(dollsInside_.begin(), dollsInside_.end(),
                             [&](const DollInside& d) { return d.doll.Get() == doll; });
  if (inside == dollsInside_.end()) inside = dollsInside_.insert(dollsInside_.end(), {doll, 0});
  ++inside->colliders;
}

void ENV_FloorMask::OnTriggerExit2D(dh::Collider2D& other) {
  Doll_Controller* doll = DollOf(other);
  if (!doll) return;
  // Dolls that no longer exist send no exit, so their entries are dropped here.
  std::erase_if(dollsInside_, [](const DollInside& d) { return !d.doll; });
  auto inside = std::find_if(dollsInside_.begin(), dollsInside_.end(),
                             [&](const DollInside& d) { return d.doll.Get() == doll; });
  // With three colliders inside, the first two exits leave 2 and 1 and return; the third reaches 0
  // and clears the flag.
  if (inside != dollsInside_.end() && --inside->colliders > 0) return;
  if (inside != dollsInside_.end()) dollsInside_.erase(inside);
  doll->isOverFloorMask = false;
}
