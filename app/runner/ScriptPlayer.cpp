#include "app/runner/ScriptPlayer.h"

#include "app/common/GameSession.h"
#include "app/runner/Expectation.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"

namespace dh::app {

namespace {

const char* KindName(ScriptStep::Kind kind) {
  switch (kind) {
    case ScriptStep::Kind::Down:
      return "down";
    case ScriptStep::Kind::Move:
      return "move";
    case ScriptStep::Kind::Up:
      return "up";
    case ScriptStep::Kind::Tap:
      return "tap";
    case ScriptStep::Kind::Press:
      return "press";
    case ScriptStep::Kind::Wait:
      return "wait";
    case ScriptStep::Kind::Frames:
      return "frames";
    case ScriptStep::Kind::Scene:
      return "scene";
    case ScriptStep::Kind::Expect:
      return "expect";
  }
  return "step";
}

}  // namespace

ScriptPlayer::Outcome ScriptPlayer::Play() {
  for (const ScriptStep& step : script_.steps)
    if (!Step(step)) return outcome_;
  return Outcome::Done;
}

void ScriptPlayer::Frames(int count) {
  for (int i = 0; i < count; ++i) session_.GetWorld().Frame(1.0 / kFramesPerSecond);
  framesRun_ += count;
}

bool ScriptPlayer::Fail(const ScriptStep& step, Outcome outcome, const std::string& message) {
  outcome_ = outcome;
  message_ = SceneProblem{step.where, std::string(KindName(step.kind)) + " step: " + message}.Text();
  return false;
}

bool ScriptPlayer::Step(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Down:
      return Down(step);
    case ScriptStep::Kind::Move:
      return Move(step);
    case ScriptStep::Kind::Up:
      return Up(step);
    case ScriptStep::Kind::Tap:
      return Tap(step);
    case ScriptStep::Kind::Press:
      return Press(step);
    case ScriptStep::Kind::Scene:
      return Scene(step);
    case ScriptStep::Kind::Expect:
      return Expect(step);
    case ScriptStep::Kind::Wait:
    case ScriptStep::Kind::Frames:
      Frames(step.frames);
      return true;
  }
  return true;
}

std::optional<Vec2> ScriptPlayer::ScreenPointOf(const ScriptStep& step) {
  const ScriptTarget& target = step.target;
  if (target.kind == ScriptTarget::Kind::ScreenPoint) return target.point;
  World& world = session_.GetWorld();
  Vec3 point = target.point;
  if (target.kind == ScriptTarget::Kind::Object) {
    const GameObject* object = world.System<ObjectIds>().Find(target.path);
    if (!object) {
      Fail(step, Outcome::BadScript, "there is no object at " + target.path);
      return std::nullopt;
    }
    point = object->transform.Position();
  }
  const Camera* camera = Camera::Main(world);
  if (!camera) {
    Fail(step, Outcome::BadScript, "the scene has no active camera to find world points on the screen with");
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(point).xy();
}

bool ScriptPlayer::Down(const ScriptStep& step) {
  if (fingers_[step.finger])
    return Fail(step, Outcome::BadScript, "finger " + std::to_string(step.finger) + " is down already");
  const std::optional<Vec2> at = ScreenPointOf(step);
  if (!at) return false;
  session_.GetWorld().System<Input>().FingerDown(step.finger, *at);
  fingers_[step.finger] = *at;
  Frames(1);
  return true;
}

bool ScriptPlayer::Move(const ScriptStep& step) {
  if (!fingers_[step.finger])
    return Fail(step, Outcome::BadScript, "finger " + std::to_string(step.finger) + " is not down");
  const std::optional<Vec2> to = ScreenPointOf(step);
  if (!to) return false;
  const Vec2 from = *fingers_[step.finger];
  Input& input = session_.GetWorld().System<Input>();
  for (int i = 1; i <= step.frames; ++i) {
    const float t = static_cast<float>(i) / step.frames;
    const Vec2 at = from + (*to - from) * t;
    input.FingerMove(step.finger, at);
    fingers_[step.finger] = at;
    Frames(1);
  }
  return true;
}

bool ScriptPlayer::Up(const ScriptStep& step) {
  if (!fingers_[step.finger])
    return Fail(step, Outcome::BadScript, "finger " + std::to_string(step.finger) + " is not down");
  session_.GetWorld().System<Input>().FingerUp(step.finger);
  fingers_[step.finger].reset();
  Frames(1);
  return true;
}

bool ScriptPlayer::Tap(const ScriptStep& step) {
  if (fingers_[step.finger])
    return Fail(step, Outcome::BadScript, "finger " + std::to_string(step.finger) + " is down already");
  const std::optional<Vec2> at = ScreenPointOf(step);
  if (!at) return false;
  Input& input = session_.GetWorld().System<Input>();
  input.FingerDown(step.finger, *at);
  Frames(1);
  input.FingerUp(step.finger);
  Frames(1);
  return true;
}

bool ScriptPlayer::Press(const ScriptStep& step) {
  const GameObject* object = session_.GetWorld().System<ObjectIds>().Find(step.button);
  if (!object) return Fail(step, Outcome::BadScript, "there is no object at " + step.button);
  Button* button = object->GetComponent<Button>();
  if (!button) return Fail(step, Outcome::BadScript, step.button + " has no Button");
  // As a finger lifting on it would: a button that is hidden or not interactable does nothing.
  button->Press();
  Frames(1);
  return true;
}

bool ScriptPlayer::Scene(const ScriptStep& step) {
  if (!session_.HasScene(step.scene))
    return Fail(step, Outcome::BadScript,
                "the build has no scene with build index " + std::to_string(step.scene));
  // A scene with problems would not load and only leave a log line; say what is wrong instead.
  const Problems problems = session_.Build().Scene(step.scene)->Check();
  if (!problems.Empty()) {
    std::string text = "scene " + std::to_string(step.scene) + " cannot be loaded:";
    for (const std::string& line : problems.Texts()) text += "\n  " + line;
    return Fail(step, Outcome::BadScript, text);
  }
  session_.GetWorld().Scenes().LoadScene(step.scene);
  Frames(1);
  return true;
}

bool ScriptPlayer::Expect(const ScriptStep& step) {
  const ExpectResult result = CheckExpect(session_.GetWorld(), step.expect);
  if (result.held) return true;
  return Fail(step, Outcome::ExpectFailed,
              step.expect.object + ": expected " + result.expected + ", saw " + result.seen);
}

}  // namespace dh::app
