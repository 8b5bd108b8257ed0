#include "app/runner/ScriptPlayer.h"

#include "app/common/GameSession.h"
#include "app/runner/Expectation.h"
#include "engine/input/Input.h"
#include "engine/media/MediaJournal.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "game/ui/UI_SceneChange.h"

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
    case ScriptStep::Kind::Cancel:
      return "cancel";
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
    case ScriptStep::Kind::Together:
      return "together";
  }
  return "step";
}

}  // namespace

ScriptPlayer::ScriptPlayer(GameSession& session, const Script& script) : session_(session), script_(script) {
  session_.GetWorld().System<MediaJournal>();  // from now on plays are noted
  // A load asked for by the game (a button, a lift) that is refused leaves the scene as it was;
  // the script is stopped at the step that led to it, with the file and place of each problem.
  // The world may outlive the player or go first: the handler only writes to what the player shares.
  std::weak_ptr<std::optional<std::string>> refused = refusedLoad_;
  session_.GetWorld().Scenes().loadFailed.Subscribe(
      [refused](int index, const std::vector<std::string>& problems) {
        const auto into = refused.lock();
        if (!into || *into) return;
        std::string text = "scene " + std::to_string(index) + " cannot be loaded:";
        for (const std::string& line : problems) text += "\n  " + line;
        *into = text;
      });
}

ScriptPlayer::Outcome ScriptPlayer::Play() {
  for (const ScriptStep& step : script_.steps)
    if (!Step(step)) return outcome_;
  return Outcome::Done;
}

void ScriptPlayer::Frames(int count) {
  const MediaJournal& journal = session_.GetWorld().System<MediaJournal>();
  for (int i = 0; i < count; ++i) {
    frameStart_ = stepStart_.value_or(journal.Next());
    stepStart_.reset();
    session_.GetWorld().Frame(1.0 / kFramesPerSecond);
  }
  framesRun_ += count;
}

bool ScriptPlayer::Fail(const ScriptStep& step, Outcome outcome, const std::string& message) {
  outcome_ = outcome;
  message_ = SceneProblem{step.where, std::string(KindName(step.kind)) + " step: " + message}.Text();
  return false;
}

bool ScriptPlayer::Step(const ScriptStep& step) {
  if (!Act(step)) return false;
  if (*refusedLoad_) return Fail(step, Outcome::BadScript, **refusedLoad_);
  return true;
}

bool ScriptPlayer::Act(const ScriptStep& step) {
  const uint64_t start = session_.GetWorld().System<MediaJournal>().Next();
  if (!step.name.empty()) stepStarts_[step.name] = start;
  if (step.kind != ScriptStep::Kind::Expect) stepStart_ = start;
  switch (step.kind) {
    case ScriptStep::Kind::Down:
      return Down(step);
    case ScriptStep::Kind::Move:
      return Move(step);
    case ScriptStep::Kind::Up:
    case ScriptStep::Kind::Cancel:
      return EndTouch(step);
    case ScriptStep::Kind::Tap:
      return Tap(step);
    case ScriptStep::Kind::Press:
      return Press(step);
    case ScriptStep::Kind::Scene:
      return Scene(step);
    case ScriptStep::Kind::Expect:
      return Expect(step);
    case ScriptStep::Kind::Together:
      return Together(step);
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

bool ScriptPlayer::FingerFits(const ScriptStep& step) {
  const bool down = fingers_.contains(step.finger);
  const bool wantsDown = step.kind == ScriptStep::Kind::Down || step.kind == ScriptStep::Kind::Tap;
  if (wantsDown && down)
    return Fail(step, Outcome::BadScript, "finger " + std::to_string(step.finger) + " is down already");
  if (!wantsDown && !down)
    return Fail(step, Outcome::BadScript, "finger " + std::to_string(step.finger) + " is not down");
  return true;
}

bool ScriptPlayer::Down(const ScriptStep& step) {
  if (!FingerFits(step)) return false;
  const std::optional<Vec2> at = ScreenPointOf(step);
  if (!at) return false;
  session_.GetWorld().System<Input>().FingerDown(step.finger, *at);
  fingers_[step.finger] = *at;
  Frames(1);
  return true;
}

bool ScriptPlayer::Move(const ScriptStep& step) {
  if (!FingerFits(step)) return false;
  const std::optional<Vec2> to = ScreenPointOf(step);
  if (!to) return false;
  const Vec2 from = fingers_.at(step.finger);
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

// An up lifts the finger; a cancel ends its touch as a platform does when it loses the finger
// (the game hears no lift). Either may first move the finger in the same frame.
bool ScriptPlayer::EndTouch(const ScriptStep& step) {
  if (!FingerFits(step)) return false;
  std::optional<Vec2> at;
  if (step.movesFirst && !(at = ScreenPointOf(step))) return false;
  Lift(step, at);
  Frames(1);
  return true;
}

void ScriptPlayer::Lift(const ScriptStep& step, std::optional<Vec2> at) {
  Input& input = session_.GetWorld().System<Input>();
  if (at) input.FingerMove(step.finger, *at);
  if (step.kind == ScriptStep::Kind::Up) {
    input.FingerUp(step.finger);
  } else {
    input.FingerCancel(step.finger);
  }
  fingers_.erase(step.finger);
}

bool ScriptPlayer::Tap(const ScriptStep& step) {
  if (!FingerFits(step)) return false;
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
  if (!SceneLoads(step)) return false;
  LoadAsTheGameDoes(step.scene);
  Frames(1);
  return true;
}

// Every load the game makes closes the drawer and lets go of the fingers' dolls and props first;
// a script's load does the same, so that it plays only what a child can bring about.
void ScriptPlayer::LoadAsTheGameDoes(int buildIndex) {
  UI_SceneChange::LoadBuildIndex(session_.GetWorld(), buildIndex);
}

bool ScriptPlayer::SceneLoads(const ScriptStep& step) {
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
  return true;
}

// Every finger's step is checked and its target found before any of them acts, so that a together
// step that cannot be played leaves no finger half-moved. A scene load, downs, ups and cancels act
// in the first frame (the load at its start, as the platform carries out a load asked for before
// the frame); each move runs over its own frames, all starting in the first.
bool ScriptPlayer::Together(const ScriptStep& step) {
  using K = ScriptStep::Kind;
  std::vector<std::optional<Vec2>> targets;
  int frames = 1;
  for (const ScriptStep& part : step.together) {
    const bool pointed = part.kind == K::Down || part.kind == K::Move || part.movesFirst;
    if (part.kind == K::Scene ? !SceneLoads(part) : !FingerFits(part)) return false;
    targets.push_back(pointed ? ScreenPointOf(part) : std::nullopt);
    if (pointed && !targets.back()) return false;
    if (part.kind == K::Move) frames = std::max(frames, part.frames);
  }
  for (const ScriptStep& part : step.together)
    if (part.kind == K::Scene) LoadAsTheGameDoes(part.scene);
  std::map<int, Vec2> from = fingers_;
  Input& input = session_.GetWorld().System<Input>();
  for (int frame = 1; frame <= frames; ++frame) {
    for (std::size_t i = 0; i < step.together.size(); ++i) {
      const ScriptStep& part = step.together[i];
      if (part.kind == ScriptStep::Kind::Down && frame == 1) {
        input.FingerDown(part.finger, *targets[i]);
        fingers_[part.finger] = *targets[i];
      } else if ((part.kind == ScriptStep::Kind::Up || part.kind == ScriptStep::Kind::Cancel) && frame == 1) {
        Lift(part, targets[i]);
      } else if (part.kind == ScriptStep::Kind::Move && frame <= part.frames) {
        const float t = static_cast<float>(frame) / part.frames;
        const Vec2 at = from.at(part.finger) + (*targets[i] - from.at(part.finger)) * t;
        input.FingerMove(part.finger, at);
        fingers_[part.finger] = at;
      }
    }
    Frames(1);
  }
  return true;
}

uint64_t ScriptPlayer::PlayedSince(const ScriptExpect& expect) const {
  if (expect.since.empty()) return frameStart_;
  const auto it = stepStarts_.find(expect.since);
  return it != stepStarts_.end() ? it->second : frameStart_;
}

bool ScriptPlayer::Expect(const ScriptStep& step) {
  const ExpectResult result = CheckExpect(session_.GetWorld(), step.expect, PlayedSince(step.expect));
  if (result.held) return true;
  return Fail(step, Outcome::ExpectFailed,
              step.expect.object + ": expected " + result.expected + ", saw " + result.seen);
}

}  // namespace dh::app
