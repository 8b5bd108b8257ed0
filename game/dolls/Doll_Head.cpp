/*
 * Runs a doll's head: the repeating blink, the eye and head pictures, and the pose of a worn hat.
 * OnEnable starts a loop in which Blink draws a pause and starts PauseBetweenBlinks, which calls
 * Blink again when the pause is over. CloseEyes switches the animator off and sets the eye sprites
 * by hand, while that loop keeps running underneath. A wig stand skips the species lookup, the
 * blinking and the ear changes.
 */
#include "game/dolls/Doll_Head.h"

#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/DollHooks.h"

void Doll_Head::Reflect(dh::Reflector& r) {
  r.field("isdog", isdog);
  r.field("isWigStand", isWigStand);
  r.field("dollSpecies", dollSpecies);
  r.field("dollIsSleeping", dollIsSleeping);
  r.field("directionDollIsSleeping", directionDollIsSleeping);
  r.field("dollSortingGroup", dollSortingGroup);
  r.field("isWearingHat", isWearingHat);
  r.field("hatPosition", hatPosition);
  r.field("hatOnHead", hatOnHead);
  r.field("headWithEars", headWithEars);
  r.field("headForHat", headForHat);
  r.field("headForWig", headForWig);
  r.field("closedEyeSprite", closedEyeSprite);
  r.field("leftEye", leftEye);
  r.field("rightEye", rightEye);
  r.field("myAnimator", myAnimator);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("shampooPE", shampooPE);
  r.field("minimumDelay", minimumDelay);
  r.field("maximumDelay", maximumDelay);
  r.field("timeStep", timeStep);
  r.computed("dollSpecies", "when it is created: the doll's thisDoll (not on a wig stand)");
  r.method("CloseEyes", &Doll_Head::CloseEyes);
  r.method("JustEaten", &Doll_Head::JustEaten);
  r.method("WashHair", &Doll_Head::WashHair);
}

void Doll_Head::Awake() {
  if (isWigStand) return;
  if (const Doll_Controller* doll = GetComponentInParent<Doll_Controller>(true)) dollSpecies = doll->thisDoll;
  // A hat already marked as worn when the head is created goes through the hat's own check, with
  // this head's object passed as the wearer.
  if (isWearingHat && hatOnHead)
    if (WornHat* hat = FindHook(*hatOnHead, dollhook::kHat))
      hat->CheckIfDollShouldWearHat(&gameObject(), true);
}

void Doll_Head::OnEnable() {
  if (!isWigStand) Blink();
}

void Doll_Head::Blink() {
  if (dh::Animator* animator = myAnimator.Get()) animator->SetTrigger("Blink");
  // The upper bound is excluded, so the defaults 6 and 10 give a pause of 6, 7, 8 or 9 seconds.
  timeStep = world().GetRandom().Range(minimumDelay, maximumDelay);
  StartRoutine(PauseBetweenBlinks());
}

// Ends with the head's object: a head hidden and shown again starts a new cycle.
dh::Routine Doll_Head::PauseBetweenBlinks() {
  co_await dh::WaitSeconds{static_cast<double>(timeStep)};
  Blink();
}

// The animator draws the eyes only while it runs: closed, the eyes show the closed picture, and
// opening them puts back the pictures they had.
void Doll_Head::CloseEyes(bool closeThem) {
  if (dh::Animator* animator = myAnimator.Get()) animator->SetEnabled(!closeThem);
  if (closeThem) {
    // Saves the open pictures on the first close only. A second close in a row would otherwise
    // store the closed sprite as the open one, and opening would put back shut eyes.
    if (!eyesClosed_) {
      leftEyeOpen_ = leftEye ? leftEye->sprite : nullptr;
      rightEyeOpen_ = rightEye ? rightEye->sprite : nullptr;
    }
    eyesClosed_ = true;
    if (dh::SpriteRenderer* eye = leftEye.Get()) eye->sprite = closedEyeSprite;
    if (dh::SpriteRenderer* eye = rightEye.Get()) eye->sprite = closedEyeSprite;
    return;
  }
  // Without an earlier close there are no current saved pictures to put back, so the eye sprites
  // stay as they are; the animator has already been enabled above.
  if (!eyesClosed_) return;
  eyesClosed_ = false;
  if (dh::SpriteRenderer* eye = leftEye.Get()) eye->sprite = leftEyeOpen_;
  if (dh::SpriteRenderer* eye = rightEye.Get()) eye->sprite = rightEyeOpen_;
}

void Doll_Head::SleepyTime(bool isAsleep, int bedOrientation) {
  dollIsSleeping = isAsleep;
  WornHat* hat = isWearingHat && hatOnHead ? FindHook(*hatOnHead, dollhook::kHat) : nullptr;
  if (hat) hat->SetRotated(isAsleep);
  if (!isAsleep) return;
  if (hat) hat->SetHatDirection(bedOrientation);
  directionDollIsSleeping = bedOrientation;
}

void Doll_Head::HideEars(bool hideThem, bool propIsWig) {
  if (isWigStand) return;
  if (!hideThem) {
    SetHeadPicture(headWithEars);
    return;
  }
  // A dog under a wig gets headForWig; a dog under a hat, and any other doll under either, gets
  // headForHat.
  SetHeadPicture(propIsWig && isdog ? headForWig : headForHat);
}

void Doll_Head::JustEaten() {
  if (dh::Animator* animator = myAnimator.Get()) animator->SetTrigger("Yummy");
}

void Doll_Head::WashHair() {
  if (dh::ParticleSystem* foam = shampooPE.Get()) foam->Play(true);
}

void Doll_Head::OnTriggerExit2D(dh::Collider2D& other) {
  if (!hatOnHead || hatOnHead.Get() != &other.gameObject()) return;
  hatOnHead = nullptr;
  isWearingHat = false;
}

// An unset picture leaves the present one showing, so a head that lacks one of its variants does
// not go blank.
void Doll_Head::SetHeadPicture(const SpriteRef& picture) {
  if (dh::SpriteRenderer* head = mySpriteRenderer.Get(); head && picture) head->sprite = picture;
}
