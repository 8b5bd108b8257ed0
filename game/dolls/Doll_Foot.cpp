#include "game/dolls/Doll_Foot.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/dolls/ENV_FloorCollider.h"

void Doll_Foot::Reflect(dh::Reflector& r) {
  r.field("floorColliderVector", floorColliderVector);
  r.field("level", level);
  r.field("x", x);
  r.field("counter", counter);
}

void Doll_Foot::Awake() {
  dollParent = GetComponentInParent<Doll_Controller>(true);
  counter = 0;
}

void Doll_Foot::OnTriggerEnter2D(dh::Collider2D& other) {
  dh::GameObject& floorObject = other.gameObject();
  if (floorObject.layer != Layer::kFloor) return;
  // A floor trigger without its level component keeps the previous floor's
  // level and mask.
  if (const ENV_FloorCollider* floor = floorObject.GetComponent<ENV_FloorCollider>()) {
    level = floor->floorColliderLevel;
    x = static_cast<int>(floor->collidesWith);
  }
  floorColliderVector = floorObject.transform.Position();
  Doll_Controller* doll = dollParent.Get();
  if (!doll) return;
  doll->collidingWithFloor = true;
  doll->FloorLayer = level;
  doll->FloorCollisionEnum = x;
  doll->floorVector = floorColliderVector;
  if (floorObject.tag == Tag::kStaircase) doll->collidingWithStaircase = true;
  doll->SetFloorLayer(x);
}

void Doll_Foot::OnTriggerExit2D(dh::Collider2D& other) {
  const dh::GameObject& floorObject = other.gameObject();
  if (floorObject.layer != Layer::kFloor) return;
  level = 0;
  Doll_Controller* doll = dollParent.Get();
  if (!doll) return;
  doll->collidingWithFloor = false;
  if (floorObject.tag == Tag::kStaircase) doll->collidingWithStaircase = false;
}
