#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Collider2D;
class SortingGroup;
}  // namespace dh
class Prop_Controller;

/// The stacking part of a prop (a child of its child) that lies on another prop or carries one.
/// Stacks are authored; picking the top prop up takes it off the stack. A release never stacks.
class Prop_Stackable : public dh::Component {
  DH_COMPONENT(Prop_Stackable)
 public:
  bool canBeStackedOn = false;
  bool canStackOnOtherProps = false;
  bool overProp = false;
  bool isStacked = false;
  bool hasStackedProp = false;
  dh::Ref<dh::GameObject> otherPropGO;  ///< the stacking part underneath, or the one last met
  dh::Ref<dh::GameObject> lastPropGO;   ///< authoring data
  dh::Ref<Prop_Controller> myPropController;
  dh::Vec3 myStackOffset;  ///< authoring data, like the two below
  dh::Vec3 otherPropStackOffset;
  dh::Vec3 stackPosition;
  dh::Ref<dh::SortingGroup> mySortingGroup;  ///< the prop's group, found among the parents

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Takes the prop off the prop it lies on (its pick-up calls this); props stacked on it come off
  /// and fall, so a stack comes apart when a prop in it is taken.
  void UnStackProp();

 private:
  /// The stacking part behind `object`, which lies on it or among its parents.
  static Prop_Stackable* PartOf(const dh::GameObject* object);
  void DrawAsOwnGroup();
  /// The props lying on this one let go and fall as loose props.
  void DropWhatLiesOnTop();
  /// Comes off the stack without a finger: a loose prop again, falling to settle.
  void FallOff();
};
