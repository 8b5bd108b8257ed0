#pragma once
// Random play, the way a small child plays: up to ten fingers at once go down on dolls, props,
// fixtures or anywhere, wander, rush to the screen edges or onto other objects, and lift or get
// canceled at random; quick taps and button presses in between; now and then another scene.
// Everything it does follows from its seed, so an episode plays the same way every time.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dh {
class Button;
class GameObject;
class World;
}  // namespace dh

namespace soak {

class LoadWatch;

class SoakPlayer {
 public:
  SoakPlayer(dh::World& world, const LoadWatch& loads, uint64_t seed);

  /// The screen size this episode plays on, one of the shapes the game must support.
  dh::Vec2 ScreenSize() const { return screen_; }
  /// The scene index the episode starts with.
  int FirstScene();
  /// Injects this frame's input and sometimes asks for a scene load.
  void BeforeFrame();
  /// The build index of the load asked for by the last BeforeFrame, if it asked for one.
  std::optional<int> SceneAsked() const { return sceneAsked_; }

  static constexpr int kFingers = 10;

 private:
  struct Finger {
    bool down = false;
    dh::Vec2 position;
    dh::Vec2 goal;
    int framesToGoal = 0;
  };
  enum class Kind { Doll, Prop, Fixture, Anywhere, Edge };

  void RefreshTargets();
  void PlayFinger(int id);
  void PressDown(int id);
  void Wander(int id);
  void QuickTap();
  void PressAButton();
  void MaybeChangeScene();
  dh::Vec2 PointFor(Kind kind);
  dh::Vec2 ScreenPointOf(const dh::GameObject& object);
  dh::Vec2 AnyPoint();
  dh::Vec2 EdgePoint();
  Kind AnyKind();
  bool Chance(double p);
  int Below(int n);
  int FreeFinger();
  const dh::GameObject* Pick(const std::vector<dh::Ref<dh::GameObject>>& list);

  dh::World& world_;
  const LoadWatch& loads_;
  std::mt19937_64 random_;
  dh::Vec2 screen_;
  std::array<Finger, kFingers> fingers_{};
  std::vector<dh::Ref<dh::GameObject>> dolls_, props_, fixtures_;
  std::vector<dh::Ref<dh::Button>> buttons_;
  std::vector<int> scenes_;  ///< build indices that have a scene
  int framesSinceRefresh_ = 1 << 30;
  int loadsSeen_ = -1;
  std::optional<int> sceneAsked_;
};

}  // namespace soak
