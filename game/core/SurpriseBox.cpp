/*
 * These steps keep no record of which touch has happened: the caller picks Collect or Open and
 * runs DisableAfterOpening itself, as Open only hides the picture.
 */
#include "game/core/SurpriseBox.h"

#include "engine/core/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace surprisebox {

void Collect(dh::Animator* frontDoor, dh::BoxCollider2D* largeCollider, dh::SpriteRenderer* picture) {
  if (frontDoor) frontDoor->SetTrigger("HidePostman");
  if (largeCollider) largeCollider->SetEnabled(false);
  if (picture) picture->SetEnabled(true);
}

void Open(dh::ParticleSystem* effect, dh::AudioSource* sound, dh::SpriteRenderer* picture) {
  if (effect) effect->Play();
  if (sound) sound->Play();
  if (picture) picture->SetEnabled(false);
}

// The routine keeps a reference to `box` across the wait, so the object must outlive it.
dh::Routine DisableAfterOpening(dh::GameObject& box) {
  co_await dh::WaitSeconds{kPackagingGoesAfter};
  box.SetActive(false);
}

}  // namespace surprisebox
