/*
 * Plays a one-second clip through AudioSource and checks the play position, the playing state and
 * what Audio reports as audible. Play time moves only as the world runs frames, here 0.02 s each,
 * so positions can be worked out from the frames run. A source's own pause and the global pause
 * both stop that time, but only the first makes the source report that it is not playing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioSource.h"

namespace dh {
namespace {

class Sound : public testing::Test {
 protected:
  Sound() {
    // Filled in through a non-const pointer, then kept as a pointer to const. The source's own
    // volume is not touched, so the 0.5 heard later comes from the clip.
    auto tone = std::make_shared<AudioClip>();
    tone->name = "beep";
    tone->duration = 1;
    tone->volume = 0.5f;
    clip = tone;
    object = world.CreateObject("speaker");
    source = object->AddComponent<AudioSource>();
    source->clip = clip;
    world.Awaken(object);
    world.Frame(0.02);
  }
  void Seconds(double s) { world.Frames(static_cast<int>(s * 50 + 0.5), 0.02); }
  World world;
  std::shared_ptr<const AudioClip> clip;
  GameObject* object;
  AudioSource* source;
  // Has to stay below world, because members are initialized in the order they are declared.
  Audio& audio = world.System<Audio>();
};

TEST_F(Sound, PlaysToTheEndOfItsClip) {
  EXPECT_TRUE(audio.AudibleNow().empty());
  source->Play();
  Seconds(0.5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Position(), 0.5, 1e-4);
  auto heard = audio.AudibleNow();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, clip);
  EXPECT_FLOAT_EQ(heard[0].volume, 0.5f);
  Seconds(0.6);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(audio.AudibleNow().empty());
}

// The global pause silences everything and stops the clock of every source; the sources still
// count as playing, and carry on where they were when sound comes back.
TEST_F(Sound, GlobalPauseFreezesAndSilencesEverySource) {
  GameObject* other = world.CreateObject("radio");
  auto* looping = other->AddComponent<AudioSource>();
  looping->clip = clip;
  looping->loop = true;
  world.Awaken(other);
  source->Play();
  looping->Play();
  Seconds(0.3);
  audio.SetPaused(true);
  EXPECT_TRUE(audio.IsPaused());
  Seconds(2);
  EXPECT_TRUE(audio.AudibleNow().empty());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Position(), 0.3, 1e-4);
  source->Stop();
  source->Play();  // started while paused: waits at the beginning
  Seconds(0.5);
  EXPECT_NEAR(source->Position(), 0, 1e-6);
  audio.SetPaused(false);
  Seconds(0.4);
  EXPECT_EQ(audio.AudibleNow().size(), 2u);
  EXPECT_NEAR(source->Position(), 0.4, 1e-4);
  // The source is now at 0.9 s, still inside its clip. The looping one has played 0.3 + 0.4 + 0.5
  // s.
  Seconds(0.5);
  EXPECT_NEAR(looping->Position(), 0.2, 1e-3);  // 1.2 s of play on a 1 s loop
  EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(Sound, PauseResumeStopAndSwitchingOff) {
  source->Play();
  Seconds(0.2);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Seconds(1);
  source->UnPause();
  Seconds(0.2);
  EXPECT_NEAR(source->Position(), 0.4, 1e-4);
  const uint64_t plays = source->PlayCount();
  // Play on a source already playing starts it over and counts as a new play.
  source->Play();
  EXPECT_EQ(source->PlayCount(), plays + 1);
  EXPECT_NEAR(source->Position(), 0, 1e-6);
  // Switching the object off ends the sound at once; no frame is run before the checks.
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(audio.AudibleNow().empty());
  object->SetActive(true);
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace dh
