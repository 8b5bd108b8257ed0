/*
 * Drives the mixer as a sound card would: Sync hands over the full list of sounds heard now, and
 * Render then takes the next samples. Low sample rates and constant or rising levels make each
 * expected sample easy to work out by hand. A voice is recognised by its source pointer and play
 * number together, which decides whether it carries on, fades or starts anew. The last test checks
 * the synthesised tones without a mixer.
 */
#include "app/common/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dh::app::HeardSound;
using dh::app::PcmSound;
using dh::app::SoundMixer;

std::shared_ptr<const PcmSound> Steady(float level, std::size_t count) {
  auto pcm = std::make_shared<PcmSound>();
  pcm->samples.assign(count, level);
  return pcm;
}

std::vector<float> Render(SoundMixer& mixer, int count) {
  std::vector<float> out(count, 0);
  mixer.Render(out.data(), count);
  return out;
}

// Only the address matters: it tells one source from another.
const int kSource = 0;

TEST(SoundMixerTest, PlaysFromThePositionAndMixesVoicesClamped) {
  SoundMixer mixer(100);
  const int other = 0;
  auto half = Steady(0.5f, 400);
  // At 100 samples a second, a position of 1.0 s is sample 100, so the first voice has 300 of its
  // 400 samples left. The second, at volume 2, alone still gives 2 x 0.5 = 1.0 at sample 300.
  mixer.Sync({{&kSource, 1, half, 1.0, 1, false}, {&other, 1, half, 0, 2, false}});
  EXPECT_EQ(mixer.VoiceCount(), 2);
  const auto out = Render(mixer, 350);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.5 + 2 x 0.5, clamped";
  EXPECT_FLOAT_EQ(out[299], 1.0f);
  EXPECT_FLOAT_EQ(out[300], 1.0f) << "the first started 100 samples in and has ended";
  EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST(SoundMixerTest, ASoundNoLongerHeardFadesOutInsteadOfStopping) {
  SoundMixer mixer(48000);
  auto pcm = Steady(1, 10000);
  mixer.Sync({{&kSource, 1, pcm, 0, 1, false}});
  Render(mixer, 10);
  // The list is complete each time, so leaving a sound out is what ends it.
  mixer.Sync({});
  const auto out = Render(mixer, SoundMixer::kFadeSamples + 10);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  for (int i = 1; i < SoundMixer::kFadeSamples; ++i) EXPECT_LT(out[i], out[i - 1]) << i;
  EXPECT_EQ(out[SoundMixer::kFadeSamples], 0.0f);
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(SoundMixerTest, KeepsAVoiceWhileItsPlayGoesOnAndStartsAfreshOnANewPlay) {
  SoundMixer mixer(10);
  auto ramp = std::make_shared<PcmSound>();
  for (int i = 0; i < 20; ++i) ramp->samples.push_back(i / 100.0f);
  mixer.Sync({{&kSource, 1, ramp, 0, 1, false}});
  Render(mixer, 5);
  mixer.Sync({{&kSource, 1, ramp, 0, 1, false}});  // the same play: carries on at sample 5
  EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.05f);
  // Sample 3 of the new play (0.03) is added to sample 6 of the old one (0.06), which is still at
  // full level on the first sample of its fade.
  mixer.Sync({{&kSource, 2, ramp, 0.3, 1, false}});  // started again, 0.3 s in
  EXPECT_EQ(mixer.VoiceCount(), 2) << "the old play fades while the new one starts";
  const auto out = Render(mixer, SoundMixer::kFadeSamples);
  EXPECT_NEAR(out[0], 0.06f + 0.03f, 1e-6);
}

TEST(SoundMixerTest, LoopsWrapAndSoundsPastTheirEndAreNotStarted) {
  SoundMixer mixer(10);
  auto ramp = std::make_shared<PcmSound>();
  ramp->samples = {0.1f, 0.2f, 0.3f};
  // 0.4 s is sample 4 of a sound with 3 samples. The loop wraps to 4 - 3 = 1 and begins at 0.2,
  // while the play without a loop is already over and gets no voice.
  mixer.Sync({{&kSource, 1, ramp, 0.4, 1, true}, {&kSource, 2, ramp, 0.4, 1, false}});
  EXPECT_EQ(mixer.VoiceCount(), 1);
  const auto out = Render(mixer, 5);
  EXPECT_EQ(out, (std::vector<float>{0.2f, 0.3f, 0.1f, 0.2f, 0.3f}));
}

TEST(SoundMixerTest, TonesLastTheirTimeAndStartAndEndSoftly) {
  const PcmSound tone = dh::app::SynthesiseTone(440, 0.25f, 8000);
  // 0.25 s x 8000 samples a second.
  ASSERT_EQ(tone.samples.size(), 2000u);
  float loudest = 0;
  for (float s : tone.samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.2f);
  EXPECT_LE(loudest, 1.0f);
  EXPECT_LT(std::abs(tone.samples.front()), 0.01f);
  EXPECT_LT(std::abs(tone.samples.back()), 0.01f);
  EXPECT_TRUE(dh::app::SynthesiseTone(440, -1, 8000).samples.empty());
}

}  // namespace
