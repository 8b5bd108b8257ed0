/*
 * Works out playback from game time instead of counting frames: position_ holds the seconds
 * already settled and since_ the moment from which more accrue. Whatever halts or resumes the
 * clock has to settle the elapsed time first, and both the source's own state and the Audio
 * system's pause decide whether it runs.
 */
#include "engine/media/AudioSource.h"

#include <cmath>

#include "engine/core/SystemMembership.h"
#include "engine/media/Audio.h"
#include "engine/media/MediaJournal.h"

namespace dh {

void AudioSource::Reflect(Reflector& r) {
  r.field("clip", clip);
  r.field("volume", volume);
  r.field("loop", loop);
  r.field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
  JoinSystem<Audio>(*this);
  if (playOnAwake) Play();
}

// A switched-off source falls silent and starts from the beginning next time.
void AudioSource::OnDisable() {
  Stop();
  LeaveSystem<Audio>(*this);
}

double AudioSource::Now() const {
  return world().Time().time;
}

bool AudioSource::Running() const {
  const auto* audio = world().FindSystem<Audio>();
  return state_ == State::Playing && !(audio && audio->IsPaused());
}

double AudioSource::RawPosition() const {
  return position_ + (Running() ? Now() - since_ : 0);
}

void AudioSource::Fold() {
  // With position_ 1, since_ 10 and the time now 13, this stores 4 and restarts the count at 13,
  // so the position itself does not jump.
  position_ = RawPosition();
  since_ = Now();
}

void AudioSource::Play() {
  state_ = State::Playing;
  position_ = 0;
  since_ = Now();
  ++playCount_;
  // Only a play that can be heard is noted: a source without a clip, or switched off, stays silent.
  if (clip && IsActiveAndEnabled())
    MediaJournal::NoteIfListened(*this, MediaJournal::Kind::Sound, clip->name);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  // Folding needs the state to be Playing still; once Paused, the running time would no longer be
  // counted.
  Fold();
  state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  since_ = Now();
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
}

bool AudioSource::IsPlaying() const {
  if (state_ != State::Playing || !clip) return false;
  // A duration of zero or less means the length is unknown, so such a clip plays until stopped.
  return loop || clip->duration <= 0 || RawPosition() < clip->duration;
}

double AudioSource::Position() const {
  const double raw = RawPosition();
  const float length = clip ? clip->duration : 0;
  if (length <= 0) return raw;
  // At raw 5 s, a 2 s clip reports 1 when looping and 2 otherwise.
  return loop ? std::fmod(raw, static_cast<double>(length)) : std::min(raw, static_cast<double>(length));
}

}  // namespace dh
