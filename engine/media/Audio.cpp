#include "engine/media/Audio.h"

#include "engine/core/World.h"
#include "engine/media/AudioSource.h"

namespace dh {

void Audio::SetPaused(bool paused) {
  if (paused == paused_) return;
  for (AudioSource* source : sources_) source->Fold();  // time up to now counts as before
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
  if (source.registryIndex_ >= 0) return;
  source.registryIndex_ = static_cast<int>(sources_.size());
  sources_.push_back(&source);
}

void Audio::Remove(AudioSource& source) {
  const int i = source.registryIndex_;
  if (i < 0) return;
  sources_[i] = sources_.back();
  sources_[i]->registryIndex_ = i;
  sources_.pop_back();
  source.registryIndex_ = -1;
}

void Audio::ComponentFreed(Component& component) {
  if (auto* source = dynamic_cast<AudioSource*>(&component)) Remove(*source);
}

}  // namespace dh
