#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace dh

/// The courier's closed pizza box: the first touch takes it, the second turns it into an open box
/// of slices; it opens once only.
class Prop_PizzaBox_Closed : public dh::Component {
  DH_COMPONENT(Prop_PizzaBox_Closed)
 public:
  dh::Ref<dh::GameObject> propsParent;
  dh::Ref<dh::BoxCollider2D> LargeCollider;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::ParticleSystem> myPE;
  dh::Ref<dh::AudioSource> mySE;
  dh::Ref<dh::GameObject> openPizzaBox;  ///< template of the open box
  dh::Vec3 PizzaBoxPosition;             ///< nothing reads it
  bool isCollected = false;
  bool isOpened = false;
  dh::Ref<dh::GameObject> newGift;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void OnSelect();
  void DisableDeliveryContainer();

 private:
  void OpenBox();
  dh::Routine PutAway();
};
