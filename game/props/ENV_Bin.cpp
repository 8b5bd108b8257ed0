/*
 * Keeps a bin's lid picture, sound and drop area in step with binOpen. Awake applies the state to
 * the collider only; each flip reverses it and then updates all three. A part that is not assigned
 * is skipped without stopping the others.
 */
#include "game/props/ENV_Bin.h"

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

void ENV_Bin::Reflect(dh::Reflector& r) {
  r.field("binOpen", binOpen);
  r.field("closedLid", closedLid);
  r.field("openLid", openLid);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myAudioSource", myAudioSource);
  r.field("myCircleCollider2D", myCircleCollider2D);
  r.field("openClip", openClip);
  r.field("closeClip", closeClip);
  r.field("trashClip", trashClip);
  r.field("myParticleSystem", myParticleSystem);
  r.method("FlipBinLid", &ENV_Bin::FlipBinLid);
}

// The drop area follows the lid from the start, so a bin authored closed never swallows a prop.
void ENV_Bin::Awake() {
  if (myCircleCollider2D) myCircleCollider2D->SetEnabled(binOpen);
}

void ENV_Bin::FlipBinLid() {
  binOpen = !binOpen;
  if (mySpriteRenderer) mySpriteRenderer->sprite = binOpen ? openLid : closedLid;
  if (myAudioSource) {
    // The clip is chosen after binOpen has changed, so opening plays openClip; it must be set
    // before Play.
    myAudioSource->clip = binOpen ? openClip : closeClip;
    myAudioSource->Play();
  }
  if (myCircleCollider2D) myCircleCollider2D->SetEnabled(binOpen);
}
