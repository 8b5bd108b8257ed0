#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/core/RecentDraws.h"

namespace dh {
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace dh

/// The grocer's bag: the first touch takes it, the second lets out four groceries side by side,
/// drawn from its list; the empty bag goes a second later.
class Prop_GroceryBag : public dh::Component {
  DH_COMPONENT(Prop_GroceryBag)
 public:
  static constexpr int kContents = 4;
  /// The last five groceries any grocery bag drew this run.
  inline static dh::PerRun<RecentDraws> LastFiveGifts;

  dh::Ref<dh::GameObject> propsParent;
  dh::Ref<dh::BoxCollider2D> LargeCollider;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::ParticleSystem> myPE;
  dh::Ref<dh::AudioSource> mySE;
  bool isCollected = false;
  std::vector<dh::Ref<dh::GameObject>> contentsOfBag;  ///< the four groceries it lets out
  std::vector<dh::Ref<dh::GameObject>> GroceryList;
  int nextPresent = 0;
  int giftCounter = 0;           ///< nothing reads it
  dh::Vec3 DeliveryBoxPosition;  ///< nothing reads it
  dh::Vec3 Offset1, Offset2, Offset3, Offset4;
  dh::Ref<dh::GameObject> newGift01, newGift02, newGift03, newGift04;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void OnSelect();
  /// Fills the four places of `contentsOfBag` with four draws from `GroceryList`.
  void SelectContentsOfBag();
  void DisableDeliveryContainer();

 protected:
  void ReflectBag(dh::Reflector& r);
  /// Whether the contents are drawn when the bag opens.
  virtual bool DrawsContents() const { return true; }
  /// The memory of this kind of bag.
  virtual RecentDraws& Memory() const { return *LastFiveGifts; }

 private:
  void OpenBag();
  void LetOut(int i);
};
