#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace dh
class Doll_Controller;
class Doll_Sleeve;

/// A doll's arm: straight, or bent to hold a prop in its paw, with the sleeve of the outfit worn.
/// The arm object is on physics layer 15, tagged "DollArm"; a held prop becomes its child.
class Doll_Arm : public dh::Component {
  DH_COMPONENT(Doll_Arm)
 public:
  DH_NESTED_ENUM(side, right, left)

  dh::Ref<dh::SortingGroup> mySortingGroup;
  side thisArm = side::right;
  bool armIsBent = false;                        ///< the holding pose
  bool currentlyHoldingProp = false;             ///< the paw holds a prop
  bool isPropUnpurchased = false;                ///< the prop held is an unbought shop item
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< the arm's fur picture
  dh::Ref<Doll_Sleeve> mySleeve;
  dh::Ref<Doll_Controller> myDollController;
  dh::Ref<dh::ParticleSystem> PE_Unpurchased;
  std::shared_ptr<const dh::Sprite> straightArmFur;
  std::shared_ptr<const dh::Sprite> bentArmFur;
  int currentOutfitIndex = 0;  ///< the outfit whose sleeve the arm shows
  dh::Ref<dh::GameObject> itemBeingHeld;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  /// Shown again (after sleep, too), the arm bends as its paw's holding flag says.
  void OnEnable() override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Bends (true) or straightens the arm, sleeve and fur alike.
  void BendArm(bool hasBeenBent);
  /// Shows the bare fur of the arm in its pose; the sleeve stays as it is.
  void RemoveArmOutfit();
  /// Records on the arm and on its doll whether the paw holds a prop (and whether it is unbought).
  void UpdateHoldingStatus(bool isHoldingProp);

 private:
  void ShowFur();
};
