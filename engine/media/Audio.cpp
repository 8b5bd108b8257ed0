/*
 * Keeps the list of sources, which is the set the global pause acts on, and builds from their
 * state a snapshot of what should sound now.
 */
#include "engine/media/Audio.h"

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"

namespace dh {

void Audio::SetPaused(bool paused) {
  if (paused == paused_) return;
  for (AudioSource* source : sources_) source->Fold();  // time up to now counts as before
  // The flag changes only after folding, because Fold reads it: set earlier, a pause would lose
  // the stretch just played.
  paused_ = paused;
}

std::vector<Audio::Audible> Audio::AudibleNow() const {
  std::vector<Audible> heard;
  if (paused_) return heard;
  for (const AudioSource* s : sources_) {
    if (!s->IsPlaying() || !s->clip) continue;
    heard.push_back({s, s->clip, s->Position(), s->volume * s->clip->volume, s->loop, s->PlayCount()});
  }
  return heard;
}

void Audio::Add(AudioSource& source) {
  sources_.Add(source);
}

void Audio::Remove(AudioSource& source) {
  sources_.Remove(source);
}

void Audio::ComponentFreed(Component& component) {
  if (auto* source = dynamic_cast<AudioSource*>(&component)) Remove(*source);
}

}  // namespace dh
