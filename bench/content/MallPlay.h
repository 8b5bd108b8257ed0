#pragma once
// The main build played headless for the benchmarks: the mall's ground floor loaded from the
// content folder, extra props cloned from its own and registered like every prop creator does, some
// lying on the floor's surfaces (a share of them falling onto them), others hidden as belonging to
// another scene, and fingers carrying props about.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuild.h"

class Prop_Controller;

namespace bench {

inline constexpr int kGroundFloor = 1;
inline constexpr int kUpperFloor = 2;
inline constexpr double kFrameBudget120Hz = 1.0 / 120;
inline constexpr double kFrameBudget60Hz = 1.0 / 60;

/// The build folder the benchmarks play: DH_BENCH_BUILD if set, else the shipped main build.
std::filesystem::path BuildFolder();

/// A world running the build, with the ground floor loaded and settled.
class MallPlay {
 public:
  MallPlay();

  dh::World world;

  /// Clones one of the scene's own props (round robin), registers it in the prop list and places it
  /// at `at`, belonging to scene `level`. Returns its controller.
  Prop_Controller& AddProp(dh::Vec3 at, int level);
  /// Lays `count` props along the surfaces props land on, evenly spread by surface length, every
  /// `fallingEvery`-th one (0: none) starting above its place and falling.
  void LayOnSurfaces(int count, int fallingEvery);
  /// Adds `count` props of the other scenes (half of the upper floor, half of the house), each
  /// scene's spread along the surfaces as LayOnSurfaces spreads them, hidden as the restore pass
  /// after a load leaves them: no scale, box off, body not simulated.
  void AddHidden(int count);
  /// Props that fell and settled start falling again from where they first fell, so the share
  /// of falling props stays the same frame after frame.
  void KeepFalling();

  /// Ten props in view, in front of everything, each picked by its own finger.
  void PickTenProps();
  /// Moves each finger back and forth across the view (frame number `frame`).
  void MoveFingers(int frame);
  int CarriedProps() const;
  /// Props in the prop list.
  int ListedProps() const;
  /// Dolls in the doll list.
  int ListedDolls() const;

 private:
  struct Falling {
    Prop_Controller* prop;
    dh::Vec3 from;
  };
  struct Surface {
    float left, right, top;
  };
  std::vector<Surface> PropSurfaces() const;
  std::vector<dh::Vec2> SpreadOnSurfaces(int count) const;
  static bool Pickable(const dh::GameObject& original);
  Prop_Controller& AddPickableProp(dh::Vec3 at, int level);
  void PickOne(int finger, dh::Vec2 at);
  /// As the restore pass hides a prop of another scene: no scale, box off, body not simulated.
  static void Hide(Prop_Controller& prop);
  dh::Vec2 ScreenPoint(dh::Vec2 at);

  std::shared_ptr<dh::SceneBuild> build_;
  std::vector<const dh::GameObject*> originals_;
  std::size_t nextOriginal_ = 0;
  std::vector<Falling> falling_;
  std::vector<dh::Vec2> fingerStarts_;
};

}  // namespace bench

namespace bench {

/// Wall time of a benchmark's timed loop, written as ratios of frame budgets beside Google
/// Benchmark's own time per iteration, as plain numbers (1 = the whole budget).
class BudgetClock {
 public:
  BudgetClock();
  void Report(benchmark::State& state, double budgetSeconds, const char* name) const;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace bench
