#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
}

/// A slice of pizza lying in an open pizza box: taking it leaves the next slice in its place until
/// the box is empty, and the box goes with the last one.
class Prop_Food_PizzaSlice : public dh::Component {
  DH_COMPONENT(Prop_Food_PizzaSlice)
 public:
  dh::Ref<dh::GameObject> PizzaBox;  ///< the open pizza box it lies in
  bool inPizzaBox = true;
  int servingCounter = 0;                 ///< nothing reads it
  dh::Ref<dh::GameObject> clonedPortion;  ///< the slice made to replace this one
  dh::Ref<dh::BoxCollider2D> myBoxCollider2D;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// First in its pick-up: the slice leaves the box, and the next one takes its place.
  void SelectPortion();
  /// Last in its pick-up, once the slice lies loose: an empty box goes.
  void CheckIfLastPortion();

 private:
  void ReplacePortion(dh::GameObject& box);
  /// After a load, contacts with the new scene are reported afresh.
  void RefreshCollisionBox();

  dh::SubscriptionId sceneLoaded_ = 0;
  bool subscribed_ = false;
};
