/*
 * Keeps an effect as a flag and a start time, and derives from the world's clock whether it still
 * plays and how far it has got. No update is needed: a play that does not loop simply runs out,
 * and the draw item is then withheld. Play and Stop can reach the effects of child objects as
 * well.
 */
#include "engine/media/ParticleSystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/media/MediaJournal.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace dh {

void ParticleSystem::Reflect(Reflector& r) {
  r.field("duration", duration);
  r.field("loop", loop);
  r.field("playOnAwake", playOnAwake);
  r.field("color", color);
  r.field("size", size);
  r.field("sprite", sprite);
  Renderer::Reflect(r);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play(false);
}

// A switched-off effect is gone, as on the platforms the game was made for.
void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing_ = false;
}

// Only an effect that is switched on and on an active object plays; OnDisable stops it again.
void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    // This effect is not started separately, so it too has to come from the search; passing false
    // keeps each call from searching again.
    for (ParticleSystem* effect : gameObject().GetComponentsInChildren<ParticleSystem>()) effect->Play(false);
    return;
  }
  if (!IsActiveAndEnabled()) return;
  playing_ = true;
  startTime_ = world().Time().time;
  MediaJournal::NoteIfListened(*this, MediaJournal::Kind::Effect, {});
}

void ParticleSystem::Stop(bool withChildren) {
  playing_ = false;
  if (!withChildren) return;
  for (ParticleSystem* effect : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    effect->playing_ = false;
}

bool ParticleSystem::IsPlaying() const {
  if (!playing_) return false;
  // playing_ stays true after a single play has run out, so the elapsed time decides here.
  return loop || world().Time().time - startTime_ < duration;
}

float ParticleSystem::Progress() const {
  // The duration check also guards the divisions below, since a looping effect may have a duration
  // of 0.
  if (!IsPlaying() || duration <= 0) return 0;
  const double elapsed = world().Time().time - startTime_;
  // With a duration of 2 s, a looping effect 5 s in gives 0.5.
  return static_cast<float>(loop ? std::fmod(elapsed, duration) / duration : elapsed / duration);
}

bool ParticleSystem::MakeDrawItem(DrawItem& item) const {
  if (!IsPlaying()) return false;
  const Transform& t = transform();
  item.kind = DrawKind::Effect;
  item.sprite = sprite;
  item.color = color;
  item.progress = Progress();
  // size is a radius, so 0.5 makes a rectangle 1 unit wide.
  PlaceRectangle(item, {2 * size, 2 * size}, {0.5f, 0.5f}, t.Position(), t.Rotation(), t.LossyScale());
  return true;
}

}  // namespace dh
