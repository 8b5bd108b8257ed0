#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace dh
class Prop_Controller;
class Prop_Stackable;

/// A costume a child drops on a doll: the doll puts the outfit on, and the costume turns into the
/// doll's old outfit, folded or crumpled, beside a standing doll. Shows the outfit unfolded while
/// carried; a washing machine folds it again.
class Prop_Costume : public dh::Component {
  DH_COMPONENT(Prop_Costume)
 public:
  bool inGarmentBag = false;  ///< a tall garment bag that keeps its own picture
  bool costumeCrumples = false;
  int costumeOutfitIndex = 0;
  bool touchingADoll = false;
  bool isStacked = false;  ///< only a stacked costume may be held in a paw
  bool isFolded = true;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::Rigidbody2D> myRigidbody2D;
  dh::Ref<Prop_Controller> myPropController;
  dh::Ref<Prop_Stackable> myPropStack;
  dh::Ref<dh::BoxCollider2D> myBoxCollider2D;
  int dollOutfitIndex = 0;
  bool dollIsStanding = false;
  float dollFloorY = 0;
  dh::Ref<dh::Collider2D> colliderOnDoll;
  dh::Color crumpledOutfitColor{0, 0, 0, 0};

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// After the prop's pick-up.
  virtual void OnTouchBegan();
  /// After the prop's release: swapped with the outfit of the doll it touches.
  virtual void OnTouchEnded();
  void ChangeCostumeProp(int indexOfCostumeToSwitchTo);
  void DropCostumeProp();
  void WashCostume();

 private:
  void ShowFromList(int index, bool unfolded);
  void ShowCrumpled(dh::Color tint);
  void SetBox(float height);
};
