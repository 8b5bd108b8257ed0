#include "game/props/Prop_ShoppingBag.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/props/PERSIST_PROPS.h"

namespace {

constexpr dh::Ref<dh::GameObject> Prop_ShoppingBag::*kItemFields[Prop_ShoppingBag::kItems] = {
    &Prop_ShoppingBag::item01, &Prop_ShoppingBag::item02, &Prop_ShoppingBag::item03,
    &Prop_ShoppingBag::item04, &Prop_ShoppingBag::item05};

}  // namespace

void Prop_ShoppingBag::Reflect(dh::Reflector& r) {
  r.field("itemCount", itemCount);
  r.field("item01", item01);
  r.field("item02", item02);
  r.field("item03", item03);
  r.field("item04", item04);
  r.field("item05", item05);
  r.method("RemoveItemsFromBag", &Prop_ShoppingBag::RemoveItemsFromBag);
}

void Prop_ShoppingBag::AddItemToBag(dh::GameObject* newProp) {
  if (!newProp) return;
  for (auto field : kItemFields) {
    if (this->*field) continue;
    this->*field = newProp;
    itemCount += 1;
    return;
  }
  world().GetLog().Write("Problem inside : Prop_ShoppingBag");
}

// The copies join the prop list at once, so that they belong to this scene and are hidden in the
// others like every other created prop, and they fall from the bag's mouth to settle where they
// land, like what a box lets out.
void Prop_ShoppingBag::RemoveItemsFromBag() {
  const dh::Vec3 at = transform().Position();
  for (auto field : kItemFields) {
    const dh::GameObject* item = (this->*field).Get();
    if (!item) continue;
    dh::GameObject* copy = world().Instantiate(*item, at, 0);
    copy->SetActive(true);
    PERSIST_PROPS::Register(*copy, true, true);
  }
  gameObject().SetActive(false);
}
