/*
 * Connects the mouth's trigger to food and drinks, and plays the reactions to eating, medicine and
 * sickness. Contact only tells the food or drink, through its hook, that it is over the mouth and
 * hands it the mouth's collider. The reactions are separate calls, also registered by name in
 * Reflect, and they share PlayEating for the effect and sound and ShowFace for the picture.
 */
#include "game/dolls/Doll_Mouth.h"

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/DollHooks.h"
#include "game/dolls/Doll_Controller.h"

void Doll_Mouth::Reflect(dh::Reflector& r) {
  r.field("myParticleSystem", myParticleSystem);
  r.field("myCollider", myCollider);
  r.field("myAudioSource", myAudioSource);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("healthyFace", healthyFace);
  r.field("sickFace", sickFace);
  r.computed("mySpriteRenderer", "at its start: its own SpriteRenderer");
  r.method("EatSomething", &Doll_Mouth::EatSomething);
  r.method("EatMedication", &Doll_Mouth::EatMedication);
  r.method("GetSick", &Doll_Mouth::GetSick);
}

// Replaces whatever the reflected field held; while no renderer is found, ShowFace does nothing.
void Doll_Mouth::Start() {
  mySpriteRenderer = GetComponent<dh::SpriteRenderer>();
}

void Doll_Mouth::OnTriggerEnter2D(dh::Collider2D& other) {
  const dh::GameObject& o = other.gameObject();
  if (o.tag == Tag::kFood) {
    if (MouthFood* food = FindHook(o, dollhook::kFood)) food->OverMouth(true, myCollider.Get());
  } else if (o.tag == Tag::kDrink) {
    if (MouthDrink* drink = FindHook(o, dollhook::kDrink)) drink->OverMouth(myCollider.Get());
  }
}

void Doll_Mouth::OnTriggerExit2D(dh::Collider2D& other) {
  const dh::GameObject& o = other.gameObject();
  // Food that left because it was deactivated gets no call, and neither does a drink, which is
  // told of entering but not of leaving.
  if (!o.ActiveInHierarchy() || o.tag != Tag::kFood) return;
  if (MouthFood* food = FindHook(o, dollhook::kFood)) food->OverMouth(false, myCollider.Get());
}

void Doll_Mouth::EatSomething() {
  PlayEating();
}

void Doll_Mouth::EatMedication() {
  PlayEating();
  ShowFace(healthyFace);
  // The colour is the controller's to restore, so with no controller above only the mouth's
  // picture changes.
  if (Doll_Controller* doll = GetComponentInParent<Doll_Controller>(true)) doll->ChangeFaceColourBack();
}

void Doll_Mouth::GetSick() {
  ShowFace(sickFace);
}

void Doll_Mouth::PlayEating() {
  if (dh::ParticleSystem* effect = myParticleSystem.Get()) effect->Play(true);
  if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
}

void Doll_Mouth::ShowFace(const std::shared_ptr<const dh::Sprite>& face) {
  if (dh::SpriteRenderer* mouth = mySpriteRenderer.Get()) mouth->sprite = face;
}
