#pragma once
// Mixes the sounds the world wants heard into one stream of samples. The engine keeps every
// source's state and position (engine/media); the front-end tells the mixer each frame which
// sounds are audible, and the mixer plays them on from there in the audio thread's time. A sound
// that is started again (a new play count) starts afresh; one that is no longer listed (stopped,
// paused, or all sound paused) fades out over a few milliseconds instead of clicking.
#include <cstdint>
#include <memory>
#include <vector>

namespace dh::app {

/// A sound as mono samples at the mixer's rate, between -1 and 1.
struct PcmSound {
  std::vector<float> samples;
};

/// One sound to be heard now.
struct HeardSound {
  const void* source = nullptr;  ///< who plays it; with playCount, tells one playing from the next
  uint64_t playCount = 0;
  std::shared_ptr<const PcmSound> pcm;
  double position = 0;  ///< seconds into the sound when it starts being heard
  float volume = 1;
  bool loop = false;
};

class SoundMixer {
 public:
  explicit SoundMixer(int sampleRate) : rate_(sampleRate) {}

  int SampleRate() const { return rate_; }
  /// Everything that should be heard now; anything else fades out.
  void Sync(const std::vector<HeardSound>& heard);
  /// Adds the next `count` mono samples of the mix to `out` (which the caller has cleared).
  void Render(float* out, int count);
  /// Sounds still being mixed, fading ones included.
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

  static constexpr int kFadeSamples = 256;

 private:
  struct Voice {
    const void* source;
    uint64_t playCount;
    std::shared_ptr<const PcmSound> pcm;
    std::size_t cursor;
    float volume;
    bool loop;
    int fadeLeft = -1;  // counting down while fading out; -1 while heard
  };

  int rate_;
  std::vector<Voice> voices_;
};

/// A short, soft tone: a sine with a quick start and a gentle fade, `seconds` long.
PcmSound SynthesiseTone(float frequency, float seconds, int sampleRate);

}  // namespace dh::app
