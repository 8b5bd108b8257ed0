#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace dh
class Doll_Arm;
class Doll_Controller;

/// A doll's body: standing or sitting, in plain fur or in an outfit of the play state's lists.
class Doll_Body : public dh::Component {
  DH_COMPONENT(Doll_Body)
 public:
  using SpriteRef = std::shared_ptr<const dh::Sprite>;

  bool isShowingFur = false;  ///< the outfit lets the fur show beneath it
  bool isWearingCape = false;
  bool isWearingCast = false;  ///< the outfit has an arm cast: the right arm is hidden
  bool isStandingOnFloor = false;
  float floorYposition = 0;  ///< the height the doll stands at
  bool oneCheckBool = false;
  bool isSitting = false;
  /// Shows an outfit of the lists; only the body's start writes it (see Start).
  bool isWearingCostume = false;
  bool overBody = false;                         ///< a costume touches the body
  bool trolleyCollision = false;                 ///< the trolley touches the body
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< the outfit, or the plain fur
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< played when an outfit is put on
  dh::Ref<dh::AudioSource> myAudioSource;        ///< played when an outfit is put on
  dh::Ref<Doll_Controller> myDollController;
  dh::Ref<dh::GameObject> myLeftArm;
  dh::Ref<dh::GameObject> myRightArm;
  dh::Ref<dh::GameObject> myHead;
  dh::Ref<dh::SpriteRenderer> myBodySpriteRenderer;  ///< the fur drawn beneath outfits that show it
  SpriteRef bodyFurStanding;
  SpriteRef bodyFurSitting;
  dh::Ref<dh::SpriteRenderer> myCapeSpriteRenderer;
  int currentOutfitIndex = 0;  ///< index into the play state's outfit lists

  void Reflect(dh::Reflector& r) override;
  void Start() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Shows the sitting (true) or the standing pose; the doll no longer stands on a floor.
  void DollHasBeenSeated(bool hasBeenSeated);
  /// Puts on outfit `toCostumeIndex` with its effect, sound and the head's happy look. An index the
  /// play state's lists do not hold is logged and changes nothing.
  void ChangeBodyOutfit(int toCostumeIndex);
  /// Back to plain fur.
  void RemoveBodyOutfit();

 private:
  void ShowOutfit(int index, bool sitting, const char* operation);
  void ShowPlainFur(bool sitting);
  void ShowFurBeneath(bool sitting);
  Doll_Arm* Arm(const dh::Ref<dh::GameObject>& arm) const;
  void SleevesShow(int index);
  void ArmsShowFur();
  void MarkContact(const dh::GameObject& other, bool touching);
};
