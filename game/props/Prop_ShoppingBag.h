#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A shopping bag holding up to five items; a tap lets them out at the bag and the bag goes.
class Prop_ShoppingBag : public dh::Component {
  DH_COMPONENT(Prop_ShoppingBag)
 public:
  static constexpr int kItems = 5;

  int itemCount = 0;
  dh::Ref<dh::GameObject> item01, item02, item03, item04, item05;

  void Reflect(dh::Reflector& r) override;

  /// Puts `newProp` in the next free place; a sixth item is refused with a log line.
  void AddItemToBag(dh::GameObject* newProp);
  /// Makes a copy of every item at the bag, each a listed loose prop of this scene falling to
  /// settle, and hides the bag.
  void RemoveItemsFromBag();
};
