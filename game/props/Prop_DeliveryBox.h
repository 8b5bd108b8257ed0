#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/core/RecentDraws.h"

namespace dh {
class Animator;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace dh

/// The postman's parcel: the first touch takes it, the second opens it and a present drawn from
/// its list appears beside it; the empty box goes a second later.
class Prop_DeliveryBox : public dh::Component {
  DH_COMPONENT(Prop_DeliveryBox)
 public:
  /// The last five presents any delivery box drew this run.
  inline static dh::PerRun<RecentDraws> LastFiveGifts;

  dh::Ref<dh::GameObject> propsParent;  ///< where presents go: the loose-prop parent
  dh::Ref<dh::BoxCollider2D> LargeCollider;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::Animator> frontDoorAnimator;  ///< told "HidePostman"; the play state's when unset
  dh::Ref<dh::ParticleSystem> myPE;
  dh::Ref<dh::AudioSource> mySE;
  bool isCollected = false;
  dh::Ref<dh::GameObject> newGift;
  int giftCounter = 0;  ///< nothing reads it
  std::vector<dh::Ref<dh::GameObject>> PresentList;
  int nextPresent = 0;
  dh::Vec3 DeliveryBoxPosition;  ///< nothing reads it

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Every pick-up of the box: the first takes it, the next opens it.
  void OnSelect();
  void SelectNextGift();
  void DisableDeliveryContainer();

 private:
  void OpenBox();
};
