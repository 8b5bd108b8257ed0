#include "game/props/Prop_Foot.h"

#include "game/props/Prop_Controller.h"

void Prop_Foot::Reflect(dh::Reflector& r) {
  r.field("floorColliderVector", floorColliderVector);
  r.field("propParent", propParent);
  r.field("level", level);
  r.field("x", x);
}

void Prop_Foot::Awake() {
  propParent = GetComponentInParent<Prop_Controller>(true);
}
void Prop_Foot::OnTriggerEnter2D(dh::Collider2D&) {}
void Prop_Foot::OnTriggerExit2D(dh::Collider2D&) {}
