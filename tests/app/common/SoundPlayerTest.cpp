/*
 * Opens a real SDL sound output on the dummy driver and asks a player for the samples of clips. A
 * clip without a file becomes a tone of its duration, while one with a file is read from the
 * content folder; both come out at the output's rate. Failures arrive through the report callback,
 * which the fixture collects.
 */
#include "app/common/SoundPlayer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/common/SoundOutput.h"
#include "engine/media/AudioClip.h"

namespace {

// Sounds as the player prepares them for a sound card that plays nowhere.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its driver when audio is initialised, so this has to come before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    output = dh::app::SoundOutput::Open(error);
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(output) << error;
    player = std::make_unique<dh::app::SoundPlayer>(
        *output, DH_SOURCE_DIR "/content", [this](const std::string& line) { reports.push_back(line); });
  }
  void TearDown() override {
    // The player was built on the output, so it goes first, and SDL's audio is shut down only
    // after both.
    player.reset();
    output.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  static std::shared_ptr<dh::AudioClip> Clip(std::string file, float duration = 0.2f) {
    auto clip = std::make_shared<dh::AudioClip>();
    clip->file = std::move(file);
    clip->duration = duration;
    return clip;
  }

  std::unique_ptr<dh::app::SoundOutput> output;
  std::unique_ptr<dh::app::SoundPlayer> player;
  std::vector<std::string> reports;
};

TEST_F(SoundPlayerTest, TonesAreMadeAtTheCardsRateAndLongOnesCut) {
  const int rate = output->SampleRate();
  const auto tone = player->SoundOf(Clip("", 0.5f));
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->samples.size(), static_cast<std::size_t>(rate / 2));
  // A duration of 0 gets 0.2 s of sound instead of none.
  EXPECT_EQ(player->SoundOf(Clip("", 0))->samples.size(), static_cast<std::size_t>(rate * 0.2f))
      << "a short default";
  // Tones are cut at 30 s, whatever duration the clip asks for.
  EXPECT_EQ(player->SoundOf(Clip("", 1e9f))->samples.size(), static_cast<std::size_t>(rate * 30.0f))
      << "a slip in the content cannot eat the memory";
}

TEST_F(SoundPlayerTest, FilesAreReadOnceAtTheCardsRateAndAMissingOneIsReportedOnce) {
  // The example build's chime: 0.3 s of 8-bit mono at 8000 Hz.
  const auto chime = Clip("example/sounds/chime.wav");
  const auto pcm = player->SoundOf(chime);
  ASSERT_TRUE(pcm) << (reports.empty() ? "" : reports[0]);
  const double seconds = static_cast<double>(pcm->samples.size()) / output->SampleRate();
  EXPECT_NEAR(seconds, 0.3, 0.01);
  float loudest = 0;
  for (float s : pcm->samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.05f);
  EXPECT_LE(loudest, 1.0f);
  // This compares pointers: the second call must hand back the same samples, not an equal copy.
  EXPECT_EQ(player->SoundOf(chime), pcm) << "read once";

  const auto lost = Clip("example/sounds/lost.wav");
  EXPECT_EQ(player->SoundOf(lost), nullptr);
  // The second failure must be remembered too, or reports would hold two lines below.
  EXPECT_EQ(player->SoundOf(lost), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("example/sounds/lost.wav could not be read"), std::string::npos) << reports[0];
}

}  // namespace
