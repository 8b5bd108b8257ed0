#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SwapList.h"
#include "engine/core/WorldSystem.h"
#include "engine/media/AudioSource.h"

namespace dh {

class AudioClip;
class AudioSource;
class World;

/// All sound of the world: the one global pause, and what a front-end should let be heard.
class Audio : public WorldSystem {
 public:
  explicit Audio(World&) {}

  /// Pauses or resumes every source at once; sources keep their own state underneath.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  struct Audible {
    const AudioSource* source;
    std::shared_ptr<const AudioClip> clip;
    double position;  ///< seconds into the clip
    float volume;     ///< source times clip
    bool loop;
    uint64_t playCount;  ///< changes when the source starts again
  };
  /// The sounds to be heard now; none while paused.
  std::vector<Audible> AudibleNow() const;

  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void ComponentFreed(Component& component) override;

 private:
  bool paused_ = false;
  SwapList<AudioSource, &AudioSource::registryIndex_> sources_;
};

}  // namespace dh
