#include "MallPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/ENV_FloorCollider.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"

namespace bench {
namespace {

constexpr int kFingers = 10;
constexpr double kSettleFrames = 60;
constexpr float kFingerDepth = -40;  // nearer the camera than anything the scene authors
// Dropped from anywhere between just above the surface and the top of the view.
constexpr float kFallHeightMin = 0.5f, kFallHeightSpread = 5.0f;
constexpr float kFingerSwing = 2.5f;  // world units either side of where a finger went down

dh::ComponentRegistry FullRegistry() {
  dh::ComponentRegistry registry;
  dh::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  return registry;
}

std::string Listed(const dh::Problems& problems) {
  std::string text;
  for (const auto& problem : problems.List()) text += problem.Text() + "\n";
  return text;
}

PERSIST_PROPS& PropList() {
  PERSIST_PROPS* list = PERSIST_PROPS::instance->Get();
  if (!list) throw std::runtime_error("the build has no prop list (PERSIST_PROPS)");
  return *list;
}

bool CarriesProps(const ENV_FloorCollider& floor) {
  using Carries = ENV_FloorCollider::FloorCollidesWith;
  return floor.collidesWith == Carries::Both || floor.collidesWith == Carries::Prop;
}

}  // namespace

std::filesystem::path BuildFolder() {
  if (const char* folder = std::getenv("DH_BENCH_BUILD")) return folder;
  return std::filesystem::path(DH_SOURCE_DIR) / "content" / "main";
}

MallPlay::MallPlay() {
  dh::Problems problems;
  build_ = dh::SceneBuild::Open(BuildFolder(), FullRegistry(), problems);
  if (!problems.Empty()) throw std::runtime_error(Listed(problems));
  build_->Install(world);
  std::vector<std::string> loadProblems = world.Scenes().LoadNow(kGroundFloor);
  if (!loadProblems.empty()) throw std::runtime_error(loadProblems.front());
  world.Frames(kSettleFrames);
  for (const dh::Ref<dh::GameObject>& listed : PropList().allProps)
    if (listed && listed->ActiveInHierarchy() && listed->tag != Tag::kTrolley)
      originals_.push_back(listed.Get());
  if (originals_.empty()) throw std::runtime_error("the prop list has no prop to clone");
}

// The rule every prop creator follows: clone, list, parent to the loose-prop parent, set its scene.
Prop_Controller& MallPlay::AddProp(dh::Vec3 at, int level) {
  const dh::GameObject& original = *originals_[nextOriginal_++ % originals_.size()];
  dh::GameObject* clone = world.Instantiate(original, at, 0);
  PropList().RegisterProp(*clone, false);
  auto* prop = clone->GetComponent<Prop_Controller>();
  prop->propIsOnLevel = level;
  return *prop;
}

std::vector<MallPlay::Surface> MallPlay::PropSurfaces() const {
  std::vector<Surface> surfaces;
  for (const ENV_FloorCollider* floor : world.FindObjectsOfType<ENV_FloorCollider>()) {
    const auto* box = floor->GetComponent<dh::BoxCollider2D>();
    if (!CarriesProps(*floor) || !box) continue;
    const dh::Bounds2D bounds = box->Bounds();
    surfaces.push_back({bounds.min.x, bounds.max.x, floor->transform().Position().y});
  }
  if (surfaces.empty()) throw std::runtime_error("the ground floor has no surface that carries props");
  return surfaces;
}

// `count` places spread evenly along the surfaces by length, as props lie in a scene that has them.
std::vector<dh::Vec2> MallPlay::SpreadOnSurfaces(int count) const {
  const std::vector<Surface> surfaces = PropSurfaces();
  float length = 0;
  for (const Surface& s : surfaces) length += s.right - s.left;
  const float spacing = length / static_cast<float>(std::max(count, 1));
  std::vector<dh::Vec2> places;
  std::size_t surface = 0;
  float along = spacing / 2;  // distance into the current surface
  for (int i = 0; i < count; ++i) {
    while (along > surfaces[surface].right - surfaces[surface].left) {
      along -= surfaces[surface].right - surfaces[surface].left;
      surface = (surface + 1) % surfaces.size();
    }
    places.push_back({surfaces[surface].left + along, surfaces[surface].top});
    along += spacing;
  }
  return places;
}

void MallPlay::LayOnSurfaces(int count, int fallingEvery) {
  const std::vector<dh::Vec2> places = SpreadOnSurfaces(count);
  for (int i = 0; i < count; ++i) {
    Prop_Controller& prop = AddProp({places[i].x, places[i].y, -10}, kGroundFloor);
    dh::Vec3 at = prop.transform().Position();
    at.y += prop.floorOffset;
    const bool falls = fallingEvery > 0 && i % fallingEvery == 0;
    if (falls) at.y += kFallHeightMin + kFallHeightSpread * static_cast<float>(i % 97) / 97;
    prop.transform().SetPosition(at);
    if (falls && prop.myRigidbody2D) {
      prop.myRigidbody2D->SetKinematic(false);
      falling_.push_back({&prop, at});
    }
  }
}

// Each other scene's props lie spread along the surfaces as that scene's own would, resting at
// their floor offset: a load that shows them finds them where they settled, not in heaps.
void MallPlay::AddHidden(int count) {
  const int levels[] = {kUpperFloor, 3};
  for (int l = 0; l < 2; ++l) {
    const int ofLevel = count / 2 + (l == 0 ? count % 2 : 0);
    for (const dh::Vec2& place : SpreadOnSurfaces(ofLevel)) {
      Prop_Controller& prop = AddProp({place.x, place.y, -10}, levels[l]);
      dh::Vec3 at = prop.transform().Position();
      at.y += prop.floorOffset;
      prop.transform().SetPosition(at);
      Hide(prop);
    }
  }
}

void MallPlay::KeepFalling() {
  for (Falling& f : falling_) {
    dh::Rigidbody2D* body = f.prop->myRigidbody2D.Get();
    if (!body || !body->isKinematic) continue;
    f.prop->transform().SetPosition(f.from);
    body->SetKinematic(false);
  }
}

dh::Vec2 MallPlay::ScreenPoint(dh::Vec2 at) {
  const dh::Vec3 p = dh::Camera::Main(world)->WorldToScreenPoint({at.x, at.y, 0});
  return {p.x, p.y};
}

// A finger picks what its touch hits: a prop on the prop layer with its box collider on. Dress-up
// kinds authored with the box off (they wait on a rack or a head) cannot be carried from the floor.
bool MallPlay::Pickable(const dh::GameObject& original) {
  const auto* box = original.GetComponent<dh::BoxCollider2D>();
  return original.layer == Layer::kProp && box && box->enabled();
}

Prop_Controller& MallPlay::AddPickableProp(dh::Vec3 at, int level) {
  for (std::size_t tries = 0; tries < originals_.size(); ++tries) {
    if (Pickable(*originals_[nextOriginal_ % originals_.size()])) return AddProp(at, level);
    ++nextOriginal_;
  }
  throw std::runtime_error("the ground floor has no prop a finger can pick up");
}

void MallPlay::PickTenProps() {
  const dh::Camera& camera = *dh::Camera::Main(world);
  const dh::Vec3 centre = camera.transform().Position();
  const float halfWidth = camera.HalfWidth() - kFingerSwing - 1;
  for (int f = 0; f < kFingers; ++f) {
    const dh::Vec2 at{centre.x - halfWidth + 2 * halfWidth * f / (kFingers - 1), centre.y + 0.5f * (f % 3)};
    fingerStarts_.push_back(at);
    PickOne(f, at);
  }
}

// Some kinds answer a first touch without being carried (a parcel opens, a stacked prop waits its
// turn): a prop the finger did not take goes out of the way, hidden, and the next kind is tried.
void MallPlay::PickOne(int finger, dh::Vec2 at) {
  for (std::size_t tries = 0; tries < originals_.size(); ++tries) {
    Prop_Controller& prop = AddPickableProp({at.x, at.y, kFingerDepth}, kGroundFloor);
    world.Frame(0.02);
    world.System<dh::Input>().FingerDown(finger, ScreenPoint(at));
    world.Frame(0.02);
    if (prop.isSelected) return;
    world.System<dh::Input>().FingerUp(finger);
    world.Frame(0.02);
    Hide(prop);
  }
  throw std::runtime_error("no prop of the ground floor stays on a finger");
}

void MallPlay::Hide(Prop_Controller& prop) {
  prop.transform().SetLocalScale({0, 0, 0});
  if (prop.myBoxCollider2D) prop.myBoxCollider2D->SetEnabled(false);
  if (prop.myRigidbody2D) prop.myRigidbody2D->SetSimulated(false);
}

void MallPlay::MoveFingers(int frame) {
  for (int f = 0; f < kFingers; ++f) {
    const float swing = kFingerSwing * std::sin(0.05f * static_cast<float>(frame) + static_cast<float>(f));
    const dh::Vec2 start = fingerStarts_[f];
    world.System<dh::Input>().FingerMove(f, ScreenPoint({start.x + swing, start.y}));
  }
}

int MallPlay::CarriedProps() const {
  int carried = 0;
  for (const Prop_Controller* prop : world.FindObjectsOfType<Prop_Controller>()) carried += prop->isSelected;
  return carried;
}

int MallPlay::ListedProps() const {
  return static_cast<int>(PropList().allProps.size());
}

int MallPlay::ListedDolls() const {
  const PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance->Get();
  return dolls ? static_cast<int>(dolls->allDolls.size()) : 0;
}

BudgetClock::BudgetClock() : start_(std::chrono::steady_clock::now()) {}

void BudgetClock::Report(benchmark::State& state, double budgetSeconds, const char* name) const {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  if (state.iterations() == 0) return;
  state.counters[name] = elapsed.count() / static_cast<double>(state.iterations()) / budgetSeconds;
}

}  // namespace bench
