/*
 * Keeps a list of playing voices and adds them into an output buffer. Sync matches the wanted
 * sounds against the voices, starting new ones and setting unlisted ones fading; Render moves the
 * cursors on and drops voices that have ended. Both change the same list and neither locks, so a
 * caller using two threads must keep them apart, as SoundOutput does with the device lock.
 */
#include "app/common/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dh::app {

void SoundMixer::Sync(const std::vector<HeardSound>& heard) {
  std::vector<bool> kept(voices_.size(), false);
  for (const HeardSound& h : heard) {
    if (!h.pcm || h.pcm->samples.empty()) continue;
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
      // A fading voice is not picked up again: a sound that resumes gets a new voice at its given
      // position while the old one dies away. A match keeps its own cursor and ignores the
      // position.
      return v.fadeLeft < 0 && v.source == h.source && v.playCount == h.playCount;
    });
    if (it != voices_.end()) {
      it->volume = h.volume;
      it->loop = h.loop;
      kept[it - voices_.begin()] = true;
      continue;
    }
    const std::size_t length = h.pcm->samples.size();
    auto cursor = static_cast<std::size_t>(std::max(0.0, h.position) * rate_);
    if (cursor >= length) {
      if (!h.loop) continue;
      // A looped sound wraps: 2.5 seconds into a 1-second loop at 48000 Hz is sample 120000, which
      // becomes 24000.
      cursor %= length;
    }
    voices_.push_back({h.source, h.playCount, h.pcm, cursor, h.volume, h.loop});
    kept.push_back(true);
  }
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (!kept[i] && voices_[i].fadeLeft < 0) voices_[i].fadeLeft = kFadeSamples;
}

void SoundMixer::Render(float* out, int count) {
  for (Voice& v : voices_) {
    const std::vector<float>& samples = v.pcm->samples;
    for (int i = 0; i < count && v.cursor < samples.size(); ++i) {
      float gain = v.volume;
      if (v.fadeLeft >= 0) {
        if (v.fadeLeft == 0) break;
        // The gain falls from 256/256 to 1/256 over the fade, and the count carries over between
        // calls, so a fade may span several buffers.
        gain *= static_cast<float>(v.fadeLeft--) / kFadeSamples;
      }
      out[i] += samples[v.cursor++] * gain;
      if (v.cursor == samples.size() && v.loop) v.cursor = 0;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.fadeLeft == 0 || v.cursor >= v.pcm->samples.size(); });
  // Clamped after all voices are added, as their sum can pass 1 even when each stays within it.
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

PcmSound SynthesiseTone(float frequency, float seconds, int sampleRate) {
  PcmSound tone;
  const auto count = static_cast<std::size_t>(std::max(0.0f, seconds) * sampleRate);
  tone.samples.resize(count);
  const float attack = 0.01f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / sampleRate;
    const float rise = std::min(1.0f, t / attack);
    // Falls from 1 at the first sample towards 0 at the end, so the tone stops without a click.
    const float fall = std::pow(1.0f - static_cast<float>(i) / count, 1.5f);
    const float phase = 2 * std::numbers::pi_v<float> * frequency * t;
    // A touch of the octave above makes it sound like a toy chime rather than a test tone.
    tone.samples[i] = 0.4f * rise * fall * (std::sin(phase) + 0.25f * std::sin(2 * phase));
  }
  return tone;
}

}  // namespace dh::app
