#include "game/props/PERSIST_PROPS.h"

#include "engine/core/Singleton.h"

void PERSIST_PROPS::Reflect(dh::Reflector& r) {
  r.field("allProps", allProps);
  r.field("iceCreamBag", iceCreamBag);
  r.field("pizzaBox", pizzaBox);
  r.field("burgerBag", burgerBag);
}

void PERSIST_PROPS::Awake() {
  dh::KeepFirstInstance(this, instance);
}

void PERSIST_PROPS::AddProp(dh::GameObject& prop) {
  allProps.emplace_back(&prop);
  prop.SetParent(&gameObject(), true);
}
