#pragma once
// A sound source keeps its playback state; the front-end asks the Audio system what is audible and
// plays it. The position is worked out from game time when asked, so idle and playing sources cost
// nothing per frame. It runs while the source plays and sound is not paused globally.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace dh {

/// Plays its clip when told to; pausing keeps the position, stopping rewinds.
class AudioSource : public Component {
  DH_COMPONENT(AudioSource)
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  ///< 0..1, times the clip's own
  bool loop = false;
  bool playOnAwake = false;  ///< starts whenever the source is enabled

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Plays the clip from its start (a source without a clip stays silent).
  void Play();
  void Pause();
  /// Resumes a paused source where it was.
  void UnPause();
  void Stop();
  /// Playing, not paused by the source itself, and not past the end of a clip that does not loop.
  /// The global pause does not change it: the source still plays, only unheard.
  bool IsPlaying() const;
  bool IsPaused() const { return state_ == State::Paused; }
  /// Seconds into the clip.
  double Position() const;
  /// Grows with every Play, so a front-end knows to start the sound afresh.
  uint64_t PlayCount() const { return playCount_; }

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };
  double Now() const;
  double RawPosition() const;
  bool Running() const;  // the position moves
  void Fold();           // folds the running time into position_

  State state_ = State::Stopped;
  double position_ = 0;
  double since_ = 0;  // game time from which the position runs
  uint64_t playCount_ = 0;
  int registryIndex_ = -1;
};

}  // namespace dh
