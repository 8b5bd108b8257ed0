#include "app/common/SoundOutput.h"

#include <cstring>

namespace dh::app {

std::unique_ptr<SoundOutput> SoundOutput::Open(std::string& error) {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // The device thread calls back into the object: it exists before the device opens, and the
  // device starts only once the mixer has the rate the device gave.
  std::unique_ptr<SoundOutput> output(new SoundOutput());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SoundOutput::Fill;
  want.userdata = output.get();
  SDL_AudioSpec have{};
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (output->device_ == 0) {
    error = SDL_GetError();
    return nullptr;
  }
  output->mixer_ = SoundMixer(have.freq);
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SoundOutput::~SoundOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SoundOutput::Sync(const std::vector<HeardSound>& heard) {
  SDL_LockAudioDevice(device_);
  mixer_.Sync(heard);
  SDL_UnlockAudioDevice(device_);
}

void SoundOutput::Fill(void* self, Uint8* stream, int bytes) {
  std::memset(stream, 0, bytes);
  auto* output = static_cast<SoundOutput*>(self);
  output->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace dh::app
