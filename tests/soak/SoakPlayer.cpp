#include "SoakPlayer.h"

#include <algorithm>

#include "SoakWorld.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneChangeGate.h"
#include "game/ui/UI_SceneChange.h"

namespace soak {

namespace {

// 4:3, 16:10, 16:9 and 19.5:9, the shapes of the tablets and phones the game runs on.
constexpr std::array<dh::Vec2, 4> kScreens{{{1024, 768}, {1280, 800}, {1920, 1080}, {2340, 1080}}};

// Per frame: how often a free finger goes down, a held one lifts or is canceled, and the rarer
// whole-screen events. A finger holds for about a second and a half on average.
constexpr double kDown = 0.03, kLift = 0.012, kCancel = 0.001;
constexpr double kTap = 0.02, kButton = 0.01, kSceneChange = 1.0 / 900;

}  // namespace

SoakPlayer::SoakPlayer(dh::World& world, const LoadWatch& loads, uint64_t seed)
    : world_(world), loads_(loads), random_(seed) {
  screen_ = kScreens[Below(static_cast<int>(kScreens.size()))];
  world_.System<dh::Screen>().SetSize(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
  for (int i = 0; i < world_.Scenes().SceneCount(); ++i)
    if (world_.Scenes().Scene(i)) scenes_.push_back(i);
}

int SoakPlayer::FirstScene() {
  return scenes_.empty() ? 0 : scenes_[Below(static_cast<int>(scenes_.size()))];
}

bool SoakPlayer::Chance(double p) {
  return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

int SoakPlayer::Below(int n) {
  return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_);
}

// Objects are looked up afresh every half second and after every load, through weak handles, so
// that something destroyed in between is simply skipped.
void SoakPlayer::RefreshTargets() {
  const int loads = loads_.Count();
  if (++framesSinceRefresh_ < 30 && loads == loadsSeen_) return;
  framesSinceRefresh_ = 0;
  loadsSeen_ = loads;
  dolls_.clear();
  props_.clear();
  fixtures_.clear();
  buttons_.clear();
  for (const auto& object : world_.Objects()) {
    if (!IsPlayable(*object)) continue;
    switch (KindOf(*object)) {
      case ObjectKind::Doll:
        dolls_.push_back(object.get());
        break;
      case ObjectKind::Prop:
        props_.push_back(object.get());
        break;
      case ObjectKind::Fixture:
        fixtures_.push_back(object.get());
        break;
      case ObjectKind::Other:
        break;
    }
  }
  for (dh::Button* b : world_.FindObjectsOfType<dh::Button>()) buttons_.push_back(b);
}

void SoakPlayer::BeforeFrame() {
  sceneAsked_.reset();
  RefreshTargets();
  for (int id = 0; id < kFingers; ++id) PlayFinger(id);
  if (Chance(kTap)) QuickTap();
  if (Chance(kButton)) PressAButton();
  MaybeChangeScene();
}

void SoakPlayer::PlayFinger(int id) {
  dh::Input& input = world_.System<dh::Input>();
  Finger& f = fingers_[id];
  if (!f.down) {
    if (Chance(kDown)) PressDown(id);
    return;
  }
  if (Chance(kCancel)) {
    input.FingerCancel(id);
    f.down = false;
  } else if (Chance(kLift)) {
    input.FingerUp(id);
    f.down = false;
  } else {
    Wander(id);
  }
}

void SoakPlayer::PressDown(int id) {
  Finger& f = fingers_[id];
  f.down = true;
  f.position = PointFor(AnyKind());
  f.goal = f.position;
  f.framesToGoal = 0;
  world_.System<dh::Input>().FingerDown(id, f.position);
}

// A held finger heads for a goal (another object, an edge, anywhere) over a few frames, jittering
// on the way; sometimes it rests, sometimes it jumps there in one frame.
void SoakPlayer::Wander(int id) {
  Finger& f = fingers_[id];
  if (f.framesToGoal <= 0) {
    f.goal = PointFor(AnyKind());
    f.framesToGoal = Chance(0.1) ? 1 : 1 + Below(90);
    if (Chance(0.2)) return;  // rests this frame
  }
  const float t = 1.0f / static_cast<float>(f.framesToGoal--);
  const dh::Vec2 jitter{static_cast<float>(Below(9) - 4), static_cast<float>(Below(9) - 4)};
  dh::Vec2 next = f.position + (f.goal - f.position) * t + jitter;
  next.x = std::clamp(next.x, 0.0f, screen_.x - 1);
  next.y = std::clamp(next.y, 0.0f, screen_.y - 1);
  f.position = next;
  world_.System<dh::Input>().FingerMove(id, f.position);
}

int SoakPlayer::FreeFinger() {
  std::vector<int> free;
  for (int id = 0; id < kFingers; ++id)
    if (!fingers_[id].down) free.push_back(id);
  return free.empty() ? -1 : free[Below(static_cast<int>(free.size()))];
}

// Down and up in the same frame: the touch list still shows both phases, in two frames.
void SoakPlayer::QuickTap() {
  const int id = FreeFinger();
  if (id < 0) return;
  const Kind kinds[] = {Kind::Fixture, Kind::Fixture, Kind::Doll, Kind::Prop, Kind::Anywhere};
  dh::Input& input = world_.System<dh::Input>();
  input.FingerDown(id, PointFor(kinds[Below(5)]));
  input.FingerUp(id);
}

// A press goes through the screen like a child's finger: a tap on the middle of the button.
void SoakPlayer::PressAButton() {
  std::vector<dh::Button*> live;
  for (const auto& b : buttons_)
    if (b && b->IsActiveAndEnabled()) live.push_back(b.Get());
  const int id = FreeFinger();
  if (live.empty() || id < 0) return;
  const dh::GameObject& target = live[Below(static_cast<int>(live.size()))]->gameObject();
  const dh::ScreenBox box = world_.System<dh::UiSystem>().RectOf(target);
  dh::Input& input = world_.System<dh::Input>();
  input.FingerDown(id, (box.min + box.max) * 0.5f);
  input.FingerUp(id);
}

void SoakPlayer::MaybeChangeScene() {
  // A platform load never overtakes a change on its way: the game asks for every load itself.
  if (scenes_.empty() || SceneChangeGate::Busy(world_) || !Chance(kSceneChange)) return;
  sceneAsked_ = scenes_[Below(static_cast<int>(scenes_.size()))];
  // As every load of the game itself comes: the drawer closed and the fingers let go first. A bare
  // load with the drawer open would park dolls of tab 1 in view over the dolls of the tab shown,
  // which no child can bring about.
  UI_SceneChange::LoadBuildIndex(world_, *sceneAsked_);
}

SoakPlayer::Kind SoakPlayer::AnyKind() {
  const int roll = Below(100);
  if (roll < 30) return Kind::Doll;
  if (roll < 60) return Kind::Prop;
  if (roll < 75) return Kind::Fixture;
  if (roll < 85) return Kind::Edge;
  return Kind::Anywhere;
}

// A finger can only land on what the screen shows: the pick is among the targets in view.
const dh::GameObject* SoakPlayer::Pick(const std::vector<dh::Ref<dh::GameObject>>& list) {
  std::vector<const dh::GameObject*> inView;
  for (const auto& ref : list) {
    const dh::GameObject* o = ref.Get();
    if (!o || !o->ActiveInHierarchy()) continue;
    const dh::Vec2 p = ScreenPointOf(*o);
    if (p.x >= 0 && p.y >= 0 && p.x < screen_.x && p.y < screen_.y) inView.push_back(o);
  }
  return inView.empty() ? nullptr : inView[Below(static_cast<int>(inView.size()))];
}

dh::Vec2 SoakPlayer::PointFor(Kind kind) {
  const dh::GameObject* target = nullptr;
  if (kind == Kind::Doll) target = Pick(dolls_);
  if (kind == Kind::Prop) target = Pick(props_);
  if (kind == Kind::Fixture) target = Pick(fixtures_);
  if (kind == Kind::Edge) return EdgePoint();
  return target ? ScreenPointOf(*target) : AnyPoint();
}

dh::Vec2 SoakPlayer::ScreenPointOf(const dh::GameObject& object) {
  const dh::Camera* camera = dh::Camera::Main(world_);
  if (!camera) return AnyPoint();
  return camera->WorldToScreenPoint(object.transform.Position()).xy();
}

dh::Vec2 SoakPlayer::AnyPoint() {
  return {static_cast<float>(Below(static_cast<int>(screen_.x))),
          static_cast<float>(Below(static_cast<int>(screen_.y)))};
}

// The outer few per cent of the screen on the left, right or bottom (the drawer's side).
dh::Vec2 SoakPlayer::EdgePoint() {
  dh::Vec2 p = AnyPoint();
  const int band = std::max(1, static_cast<int>(screen_.x * 0.03f));
  const int side = Below(3);
  if (side == 0) p.x = static_cast<float>(Below(band));
  if (side == 1) p.x = screen_.x - 1 - static_cast<float>(Below(band));
  if (side == 2) p.y = static_cast<float>(Below(band));
  return p;
}

}  // namespace soak
