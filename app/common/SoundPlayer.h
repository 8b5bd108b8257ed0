#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/common/SoundMixer.h"

namespace dh {
class AudioClip;
class World;
}  // namespace dh

namespace dh::app {

class SoundOutput;

/// Makes the world heard: after every frame it tells the sound card what the engine says is
/// audible now (nothing while all sound is paused). Sound files are WAV files inside the content
/// folder, read once; tones are made up from their pitch and length.
class SoundPlayer {
 public:
  using Report = std::function<void(const std::string&)>;
  SoundPlayer(SoundOutput& output, std::filesystem::path contentRoot, Report report);

  void Update(World& world);
  /// The samples of a clip at the output's rate, read or made up once; null (reported once) for a
  /// file that cannot be read.
  std::shared_ptr<const PcmSound> SoundOf(const std::shared_ptr<const AudioClip>& clip);

 private:
  std::shared_ptr<const PcmSound> ReadFile(const AudioClip& clip);

  SoundOutput& output_;
  std::filesystem::path root_;
  Report report_;
  struct Entry {
    std::shared_ptr<const AudioClip> clip;  // held so that its address is not reused meanwhile
    std::shared_ptr<const PcmSound> pcm;    // null: the file could not be read
  };
  std::map<const AudioClip*, Entry> sounds_;
};

}  // namespace dh::app
