/*
 * Turns the audible sounds of a world into sample data and hands them to the output. Update runs
 * the chain: it asks the engine what is audible, gets samples for each clip through SoundOf, and
 * syncs the output with the list. SoundOf keeps its results by clip address, so synthesis or file
 * reading happens at a clip's first use, inside that Update.
 */
#include "app/common/SoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "app/common/SoundOutput.h"
#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"

namespace dh::app {

namespace {

// Longest tone made up, so that a typing slip in the content cannot eat the memory.
constexpr float kLongestTone = 30;

// Converts what SDL read into mono floats at `rate`.
bool ToMonoFloat(const SDL_AudioSpec& format, Uint8* data, Uint32 length, int rate, std::vector<float>& out) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, rate) < 0)
    return false;
  // SDL converts in place and the data may grow on the way, for instance when 16-bit samples
  // become floats, so the buffer is len_mult times the input size.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  cvt.len = static_cast<int>(length);
  cvt.buf = buffer.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  // When no conversion is needed the input is already mono float at this rate, and its own length
  // holds; len_cvt is only for converted data.
  const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  out.resize(bytes / sizeof(float));
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
  return true;
}

}  // namespace

SoundPlayer::SoundPlayer(SoundOutput& output, std::filesystem::path contentRoot, Report report)
    : output_(output), root_(std::move(contentRoot)), report_(std::move(report)) {}

void SoundPlayer::Update(World& world) {
  std::vector<HeardSound> heard;
  for (const Audio::Audible& a : world.System<Audio>().AudibleNow()) {
    std::shared_ptr<const PcmSound> pcm = SoundOf(a.clip);
    if (pcm) heard.push_back({a.source, a.playCount, std::move(pcm), a.position, a.volume, a.loop});
  }
  // Called even with an empty list, since that is what makes sounds heard before fade out.
  output_.Sync(heard);
}

std::shared_ptr<const PcmSound> SoundPlayer::SoundOf(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) return nullptr;
  // An entry with null samples counts as found too, so a file that failed is not tried again.
  if (auto it = sounds_.find(clip.get()); it != sounds_.end()) return it->second.pcm;
  std::shared_ptr<const PcmSound> pcm;
  if (clip->IsTone()) {
    // A tone without a positive length lasts 0.2 seconds, and one of 45 seconds is cut to 30.
    const float seconds = clip->duration > 0 ? std::min(clip->duration, kLongestTone) : 0.2f;
    pcm = std::make_shared<PcmSound>(SynthesiseTone(clip->frequency, seconds, output_.SampleRate()));
  } else {
    pcm = ReadFile(*clip);
  }
  // Stored whether or not the samples were made; otherwise a bad file would be read and reported
  // again on every frame it is audible.
  sounds_[clip.get()] = {clip, pcm};
  return pcm;
}

std::shared_ptr<const PcmSound> SoundPlayer::ReadFile(const AudioClip& clip) {
  const std::filesystem::path path = root_ / clip.file;
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
    if (report_)
      report_("Sound " + clip.file + " could not be read (" + SDL_GetError() + "); it stays silent");
    return nullptr;
  }
  auto pcm = std::make_shared<PcmSound>();
  const bool converted = ToMonoFloat(format, data, length, output_.SampleRate(), pcm->samples);
  // Freed before the result is looked at, so success and failure both release it; the samples are
  // a copy by now.
  SDL_FreeWAV(data);
  if (converted) return pcm;
  if (report_)
    report_("Sound " + clip.file + " could not be converted (" + SDL_GetError() + "); it stays silent");
  return nullptr;
}

}  // namespace dh::app
