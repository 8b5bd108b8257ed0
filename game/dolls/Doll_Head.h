#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/dolls/Doll_Controller.h"

namespace dh {
class Animator;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// A doll's head (or a wig stand): blinks now and then, closes its eyes in bed, tucks its ears under
/// a hat or wig, looks happy after eating, and foams when its hair is washed.
class Doll_Head : public dh::Component {
  DH_COMPONENT(Doll_Head)
 public:
  using SpriteRef = std::shared_ptr<const dh::Sprite>;

  bool isdog = false;       ///< uses the wig picture under wigs
  bool isWigStand = false;  ///< takes no species, never blinks, ignores HideEars
  Doll_Controller::species dollSpecies = Doll_Controller::species::cat;
  bool dollIsSleeping = false;
  int directionDollIsSleeping = 0;  ///< bed direction while asleep: 0 left, 1 right
  std::string dollSortingGroup;     ///< the doll's sorting layer at the last floor check
  bool isWearingHat = false;
  dh::Vec3 hatPosition;
  dh::Ref<dh::GameObject> hatOnHead;  ///< the hat worn, or none
  SpriteRef headWithEars;
  SpriteRef headForHat;
  SpriteRef headForWig;
  SpriteRef closedEyeSprite;
  dh::Ref<dh::SpriteRenderer> leftEye;
  dh::Ref<dh::SpriteRenderer> rightEye;
  dh::Ref<dh::Animator> myAnimator;              ///< "Blink" and "Yummy"
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< the head picture, tinted with the face colour
  dh::Ref<dh::ParticleSystem> shampooPE;
  int minimumDelay = 6;   ///< shortest pause between blinks, seconds
  int maximumDelay = 10;  ///< bound of the pause between blinks, seconds, not itself drawn
  int timeStep = 0;       ///< the pause drawn for the current blink, seconds

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Blinks now and waits a pause of `minimumDelay` up to, not including, `maximumDelay` seconds
  /// before the next blink (a range that is empty waits `minimumDelay`).
  void Blink();
  dh::Routine PauseBetweenBlinks();
  /// Closes the eyes (true) with the blinking stopped, or opens them and lets it run again.
  void CloseEyes(bool closeThem);
  /// Asleep facing `bedOrientation` (0 left, 1 right), or awake; a worn hat lies down too.
  void SleepyTime(bool isAsleep, int bedOrientation);
  /// Tucks the ears under a hat or wig (true) or shows them again.
  void HideEars(bool hideThem, bool propIsWig);
  /// The happy look after eating or a new outfit.
  void JustEaten();
  void WashHair();

 private:
  void SetHeadPicture(const SpriteRef& picture);

  SpriteRef leftEyeOpen_, rightEyeOpen_;  // put back when the eyes open
  bool eyesClosed_ = false;
};
