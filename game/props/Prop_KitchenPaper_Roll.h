#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Collider2D;
}

/// A spare kitchen roll: let go over an empty holder, it goes into the holder and fills it.
class Prop_KitchenPaper_Roll : public dh::Component {
  DH_COMPONENT(Prop_KitchenPaper_Roll)
 public:
  bool isOverEmptyKitchenRollHolder = false;
  dh::Ref<dh::GameObject> rollHolderReference;
  bool isEmpty = false;  ///< nothing reads it

  void Reflect(dh::Reflector& r) override;
  /// A holder tells the roll it came over it (or left it), and whether it is empty.
  void OverHolder(bool overHolderBool, dh::Collider2D* otherCollider, bool holderIsEmpty);
  /// The roll's release.
  void CheckIfRollSHouldGoInHolder();
};
