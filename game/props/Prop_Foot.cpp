#include "game/props/Prop_Foot.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/props/Prop_Controller.h"

namespace {

bool IsLandingSurface(const dh::GameObject& object) {
  return object.layer == Layer::kPropSurface || object.layer == Layer::kFloor;
}

constexpr int kLevelAfterLeaving = 30;

}  // namespace

void Prop_Foot::Reflect(dh::Reflector& r) {
  r.field("floorColliderVector", floorColliderVector);
  r.field("propParent", propParent);
  r.field("level", level);
  r.field("x", x);
  r.field("mycollider", mycollider);
}

void Prop_Foot::Awake() {
  propParent = GetComponentInParent<Prop_Controller>(true);
  mycollider = GetComponent<dh::BoxCollider2D>();
}

void Prop_Foot::OnTriggerEnter2D(dh::Collider2D& other) {
  const dh::GameObject& surface = other.gameObject();
  if (!IsLandingSurface(surface)) return;
  // Only goods not yet paid for stand on a shop counter.
  if (surface.tag == Tag::kShopCounter && !CarriedByUnpurchasedProp()) return;
  ENV_FloorCollider::ReadLevel(surface, level, x);
  floorColliderVector = surface.transform.Position();
  Prop_Controller* prop = propParent.Get();
  if (!prop) return;
  prop->collidingWithFloor = true;
  prop->FloorLayer = level;
  prop->FloorCollisionEnum = x;
  prop->floorVector = floorColliderVector;
  prop->SetFloorLayer(x);
}

bool Prop_Foot::CarriedByUnpurchasedProp() const {
  const dh::GameObject* prop = gameObject().Parent();
  return prop && prop->tag == Tag::kUnpurchased;
}

void Prop_Foot::OnTriggerExit2D(dh::Collider2D& other) {
  if (!IsLandingSurface(other.gameObject())) return;
  level = kLevelAfterLeaving;
  if (Prop_Controller* prop = propParent.Get()) prop->collidingWithFloor = false;
}
