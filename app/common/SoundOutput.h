#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/common/SoundMixer.h"

namespace dh::app {

/// The sound card: an SDL audio device whose thread pulls samples from a mixer.
class SoundOutput {
 public:
  /// Opens the default device; null (with `error` set) when there is none.
  static std::unique_ptr<SoundOutput> Open(std::string& error);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  int SampleRate() const { return mixer_.SampleRate(); }
  /// Hands the mixer what should be heard now (the audio thread waits meanwhile).
  void Sync(const std::vector<HeardSound>& heard);

 private:
  SoundOutput() : mixer_(48000) {}
  static void Fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  SoundMixer mixer_;
};

}  // namespace dh::app
