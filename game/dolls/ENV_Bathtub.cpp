/*
 * Switches a bathtub between running and stopped. Each ActivateBathtub call reads bathtubIsActive,
 * sends the animator and water the matching order, then flips the flag, which happens even when
 * neither of them is set.
 */
#include "game/dolls/ENV_Bathtub.h"

#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"

void ENV_Bathtub::Reflect(dh::Reflector& r) {
  r.field("bathtubIsActive", bathtubIsActive);
  r.field("myAnimator", myAnimator);
  r.field("myParticleSystem", myParticleSystem);
  r.method("ActivateBathtub", &ENV_Bathtub::ActivateBathtub);
}

void ENV_Bathtub::ActivateBathtub() {
  dh::Animator* animator = myAnimator.Get();
  dh::ParticleSystem* water = myParticleSystem.Get();
  if (bathtubIsActive) {
    if (animator) animator->SetTrigger("deactivate");
    if (water) water->Stop();
    bathtubIsActive = false;
    return;
  }
  if (animator) animator->SetTrigger("activate");
  if (water) water->Play(true);
  bathtubIsActive = true;
}
