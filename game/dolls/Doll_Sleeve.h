#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class SpriteRenderer;
}
class Doll_Arm;

/// The sleeve of an outfit over a doll's arm, straight or bent.
class Doll_Sleeve : public dh::Component {
  DH_COMPONENT(Doll_Sleeve)
 public:
  dh::Ref<Doll_Arm> myArm;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;

  void Reflect(dh::Reflector& r) override;
  /// Shows the sleeve of outfit `toCostumeIndex` in the arm's pose; an index the play state's
  /// sleeve lists do not hold is logged and leaves the sleeve as it is.
  void ChangeArmOutfit(int toCostumeIndex);
};
