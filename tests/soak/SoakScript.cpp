/*
 * Keeps the touches and scene loads of an episode and writes them out as a JSON script that the
 * runner can replay. NoteFrame must be called once for each frame, quiet ones included, because
 * ScriptText recovers the timing from the count of frames alone. RunnerCommand supplies the
 * starting scene and seed, which the script holds only in its comment.
 */
#include "SoakScript.h"

#include "engine/scene/Json.h"

namespace soak {

namespace {

dh::Json ScreenPoint(dh::Vec2 p) {
  return dh::Json{{"screen", dh::Json::array({p.x, p.y})}};
}

// What the runner does to give the game this touch. A lift or cancel carries its place, since the
// finger may have moved in the frame it ended.
dh::Json StepFor(const dh::Touch& t) {
  switch (t.phase) {
    case dh::TouchPhase::Began:
      return {{"down", t.fingerId}, {"at", ScreenPoint(t.position)}};
    case dh::TouchPhase::Moved:
      return {{"move", t.fingerId}, {"to", ScreenPoint(t.position)}};
    case dh::TouchPhase::Ended:
      return {{"up", t.fingerId}, {"at", ScreenPoint(t.position)}};
    case dh::TouchPhase::Canceled:
      return {{"cancel", t.fingerId}, {"at", ScreenPoint(t.position)}};
    case dh::TouchPhase::Stationary:
      break;
  }
  // Stationary touches do not get this far from ScriptText, as NoteFrame drops them.
  return {};
}

}  // namespace

void EpisodeRecord::NoteFrame(const std::vector<dh::Touch>& touches, std::optional<int> sceneAsked) {
  Frame frame;
  frame.scene = sceneAsked;
  // A frame left with no touches is still stored: it has to count in Frames() and in the quiet
  // runs.
  for (const dh::Touch& t : touches)
    if (t.phase != dh::TouchPhase::Stationary) frame.touches.push_back(t);
  frames_.push_back(std::move(frame));
}

std::string EpisodeRecord::ScriptText() const {
  dh::Json steps = dh::Json::array();
  int quiet = 0;
  // Three quiet frames, one touch frame and two quiet frames give {"frames":3}, one together step
  // and {"frames":2}. A pending run must be written before the step that follows it, or the touch
  // would come too early.
  auto flushQuiet = [&] {
    if (quiet > 0) steps.push_back({{"frames", quiet}});
    quiet = 0;
  };
  for (const Frame& frame : frames_) {
    if (frame.touches.empty() && !frame.scene) {
      ++quiet;
      continue;
    }
    flushQuiet();
    dh::Json together = dh::Json::array();
    if (frame.scene) together.push_back({{"scene", *frame.scene}});
    for (const dh::Touch& t : frame.touches) together.push_back(StepFor(t));
    steps.push_back({{"together", together}});
  }
  // Writes the run the episode ended on; without it the replay would stop short.
  flushQuiet();
  const dh::Json comment = "soak episode seed " + std::to_string(seed_) + ", " + std::to_string(Frames()) +
                           " frames from scene " + std::to_string(firstScene_);
  const dh::Json screen = dh::Json::array({static_cast<int>(screen_.x), static_cast<int>(screen_.y)});
  // One step a line: long, but each frame can be found and cut.
  std::string text =
      "{\"comment\": " + comment.dump() + ",\n \"screen\": " + screen.dump() + ",\n \"steps\": [\n";
  for (std::size_t i = 0; i < steps.size(); ++i)
    text += "  " + steps[i].dump() + (i + 1 < steps.size() ? ",\n" : "\n");
  return text + "]}\n";
}

std::string EpisodeRecord::RunnerCommand(const std::string& build, const std::string& scriptFile) const {
  return "dollhouse-run play " + build + " --scene " + std::to_string(firstScene_) + " --seed " +
         std::to_string(seed_) + " --script " + scriptFile;
}

}  // namespace soak
