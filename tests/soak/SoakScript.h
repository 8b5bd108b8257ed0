#pragma once
// An episode as a runner script: the touches of every frame (as the touch list showed them, so
// that the script gives the game exactly the same frames) and the scene loads the soak asked for.
// A failing episode is handed on this way, to be replayed, cut down and kept as a scenario test.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace soak {

class EpisodeRecord {
 public:
  EpisodeRecord(dh::Vec2 screen, int firstScene, uint64_t seed)
      : screen_(screen), firstScene_(firstScene), seed_(seed) {}

  /// Notes one frame just played: its touch list, and the load the soak asked for before it.
  void NoteFrame(const std::vector<dh::Touch>& touches, std::optional<int> sceneAsked);
  int Frames() const { return static_cast<int>(frames_.size()); }

  /// The runner script that plays every noted frame again: one together step per frame in which
  /// a finger went down, moved, lifted or was canceled or a load began, runs of quiet frames as
  /// one frames step.
  std::string ScriptText() const;
  /// The runner's command line that plays the script on `build` as the episode played.
  std::string RunnerCommand(const std::string& build, const std::string& scriptFile) const;

 private:
  struct Frame {
    std::vector<dh::Touch> touches;  ///< all but the stationary ones
    std::optional<int> scene;
  };
  dh::Vec2 screen_;
  int firstScene_;
  uint64_t seed_;
  std::vector<Frame> frames_;
};

}  // namespace soak
