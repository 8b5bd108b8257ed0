#include "game/dolls/Doll_Foot.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/core/FloorHandOff.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/ENV_FloorCollider.h"

namespace {

bool IsFloor(const dh::Collider2D& c) {
  return c.gameObject().layer == Layer::kFloor;
}
bool IsStaircase(const dh::Collider2D& c) {
  return c.gameObject().tag == Tag::kStaircase;
}

}  // namespace

void Doll_Foot::Reflect(dh::Reflector& r) {
  r.field("floorColliderVector", floorColliderVector);
  r.field("dollParent", dollParent);
  r.field("level", level);
  r.field("x", x);
  r.field("counter", counter);
  r.computed("dollParent", "when it is created: the Doll_Controller above it");
  r.computed("counter", "when it is created: 0");
}

void Doll_Foot::Awake() {
  dollParent = GetComponentInParent<Doll_Controller>(true);
  counter = 0;
}

void Doll_Foot::OnTriggerEnter2D(dh::Collider2D& other) {
  if (!IsFloor(other)) return;
  ENV_FloorCollider::ReadLevel(other.gameObject(), level, x);
  ForgetFloor(other);
  floorsTouched_.push_back({&other, level, x});
  TellDollAboutFloor(floorsTouched_.back());
  if (Doll_Controller* doll = dollParent.Get()) doll->SetFloorLayer(x);
}

// A contact begin is the doll's one chance to stand on a floor. A doll that was carried into a
// floor, or met it while something kept it from standing there (a doll mask, a props-only floor
// met later), falls on inside it; without this it would fall past the lowest floor and be lost
// below the scene. So while it falls, it stands on the floor it is inside as soon as the rules
// that a contact begin applies would let it.
void Doll_Foot::OnTriggerStay2D(dh::Collider2D& other) {
  if (!IsFloor(other)) return;
  Doll_Controller* doll = dollParent.Get();
  if (!doll || !doll->IsFalling()) return;
  auto it = std::find_if(floorsTouched_.begin(), floorsTouched_.end(),
                         [&](const FloorContact& f) { return f.collider.Get() == &other; });
  if (it == floorsTouched_.end() || !doll->WouldSettleOn(it->level, it->x)) return;
  const FloorContact floor = *it;
  ForgetFloor(other);
  floorsTouched_.push_back(floor);  // now the floor met last
  TellDollAboutFloor(floorsTouched_.back());
  doll->SetFloorLayer(floor.x);
}

void Doll_Foot::OnTriggerExit2D(dh::Collider2D& other) {
  if (!IsFloor(other)) return;
  ForgetFloor(other);
  Doll_Controller* doll = dollParent.Get();
  if (!floorsTouched_.empty()) {
    // Still standing in another floor: that one (the latest met) is the doll's floor again.
    TellDollAboutFloor(floorsTouched_.back());
    return;
  }
  level = 0;
  if (!doll) return;
  doll->collidingWithFloor = false;
  if (IsStaircase(other)) doll->collidingWithStaircase = false;
}

void Doll_Foot::TellDollAboutFloor(const FloorContact& floor) {
  level = floor.level;
  x = floor.x;
  floorColliderVector = floor.collider->gameObject().transform.Position();
  Doll_Controller* doll = dollParent.Get();
  if (!doll) return;
  HandFloorTo(*doll, level, x, floorColliderVector);
  doll->collidingWithStaircase = std::any_of(floorsTouched_.begin(), floorsTouched_.end(),
                                             [](const FloorContact& f) { return IsStaircase(*f.collider); });
}

// Also drops floors that have been destroyed since they were met.
void Doll_Foot::ForgetFloor(const dh::Collider2D& floor) {
  std::erase_if(floorsTouched_,
                [&](const FloorContact& f) { return !f.collider || f.collider.Get() == &floor; });
}
