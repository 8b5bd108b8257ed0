#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dolls/DollHooks.h"

namespace dh {
class AudioSource;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
}  // namespace dh
class Doll_Head;

/// A hat, headband or wig: worn on a doll's head (or a wig stand) where the doll's species and its
/// sleeping side say, tucking the ears under unless it is a headband; a hair-dye bottle colours a
/// wig that is not being carried.
class Prop_Hat : public dh::Component, public WornHat {
  DH_COMPONENT(Prop_Hat)
 public:
  bool isHeadband = false;
  bool isWig = false;
  bool isOnWigStand = false;
  dh::Vec2 hatOffsetKitty;  ///< from the head, cats and kittens
  dh::Vec2 hatOffsetBunny;
  dh::Vec2 wigOffsetKitty;
  float wigScaleKitty = 1;
  float wigScaleKitten = 1;
  dh::Vec2 wigOffsetBunny;
  float wigScaleBunny = 1;
  float wigScaleBunnyChild = 1;
  dh::Vec2 wigOffsetWigStand;
  float wigScaleWigStand = 1;
  bool hideWigAccessory = false;  ///< the wig's accessory picture is hidden while in a paw
  dh::Ref<dh::SpriteRenderer> wigAccessory;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::AudioSource> myAudioSource;        ///< the dye sound
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< the dye effect
  dh::Ref<dh::SortingGroup> mySortingGroup;
  dh::Ref<Doll_Head> thisDollsHead;
  bool isRotated = false;  ///< turned a quarter for a lying doll
  int hatDirection = 0;    ///< the sleeper's side: 0 left, 1 right

  void Reflect(dh::Reflector& r) override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;

  /// Puts the hat on the head `objectOnHead` carries, if it is free or already wears this hat;
  /// with `overDollsHead` false the hat is let go loose instead.
  void CheckIfDollShouldWearHat(dh::GameObject* objectOnHead, bool overDollsHead) override;
  void TuckDollEars(bool tuckThem);
  /// Places and scales the hat on its head by species, sleeping side and wig stand.
  void PositionHeadwear();
  void HideWigAccessory(bool hide);
  void SetRotated(bool rotated) override { isRotated = rotated; }
  void SetHatDirection(int direction) override { hatDirection = direction; }

 private:
  dh::GameObject& PropObject();
  void PutOn(Doll_Head& head);
  bool PlaceBySpecies(const Doll_Head& head, dh::Vec3 h);
  void StopBody();
};
