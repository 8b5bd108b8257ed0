#include "game/props/Prop_Foot.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/core/FloorHandOff.h"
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
  r.computed("propParent", "when it is created: the Prop_Controller above it");
  r.computed("mycollider", "when it is created: its own BoxCollider2D");
}

void Prop_Foot::Awake() {
  propParent = GetComponentInParent<Prop_Controller>(true);
  mycollider = GetComponent<dh::BoxCollider2D>();
}

void Prop_Foot::OnTriggerEnter2D(dh::Collider2D& other) {
  if (Accepts(other.gameObject())) Meet(other.gameObject());
}

// A contact begin is the prop's one chance to settle on a surface. A prop that was carried into a
// surface, or met it while something forbade settling (a loose doll standing there, a prop mask,
// a closed cupboard door), falls on inside it; on the lowest floor it would fall past everything
// and be lost below the scene. So while it falls it settles on the surface it is inside as soon as
// nothing forbids it any more, by the rules of a contact begin. A surface passed wholly while
// forbidden (a shelf behind a closed door) is left behind as before.
void Prop_Foot::OnTriggerStay2D(dh::Collider2D& other) {
  const dh::GameObject& surface = other.gameObject();
  Prop_Controller* prop = propParent.Get();
  if (!prop || !prop->IsFalling() || !Accepts(surface)) return;
  int surfaceLevel = level;
  int carries = x;
  ENV_FloorCollider::ReadLevel(surface, surfaceLevel, carries);
  if (prop->MaySettleOn(carries)) Meet(surface);
}

bool Prop_Foot::Accepts(const dh::GameObject& surface) const {
  if (!IsLandingSurface(surface)) return false;
  // Only goods not yet paid for stand on a shop counter.
  return surface.tag != Tag::kShopCounter || CarriedByUnpurchasedProp();
}

void Prop_Foot::Meet(const dh::GameObject& surface) {
  ENV_FloorCollider::ReadLevel(surface, level, x);
  floorColliderVector = surface.transform.Position();
  Prop_Controller* prop = propParent.Get();
  if (!prop) return;
  HandFloorTo(*prop, level, x, floorColliderVector);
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
