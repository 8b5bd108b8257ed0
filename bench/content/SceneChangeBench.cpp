// A scene change between the mall's two floors with every doll and N props in the run-wide lists:
// the frame that carries out the load (the old scene's objects destroyed, the new scene read from
// its file, built and woken, the scene-loaded listeners told, the first updates and the draw list).
// A share of the props lies on the ground floor's surfaces, the rest belong to other scenes and are
// hidden; each iteration is one change, up and down in turn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>

#include "MallPlay.h"
#include "ProfileWindow.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/props/Prop_Controller.h"
#include "game/ui/UI_SceneChange.h"

namespace {

constexpr double kFrame60Hz = 1.0 / 60;

void BM_SceneChangeBetweenFloors(benchmark::State& state) {
  const int props = static_cast<int>(state.range(0));
  const int lying = props * static_cast<int>(state.range(1)) / 100;
  try {
    bench::MallPlay mall;
    if (lying > 0) mall.LayOnSurfaces(lying, 0);
    mall.AddHidden(props - lying);
    const int dolls = mall.ListedDolls();
    int settles = 0;  // props landing anew on the floor shown, each telling every prop
    Prop_Controller::OnPropSortingGroupIncrement->Subscribe([&settles] { ++settles; });
    int target = bench::kUpperFloor;
    const bench::BudgetClock clock;
    for (auto _ : state) {
      mall.world.Scenes().LoadScene(target);
      mall.world.Frame(kFrame60Hz);
      target = target == bench::kUpperFloor ? bench::kGroundFloor : bench::kUpperFloor;
    }
    clock.Report(state, bench::kFrameBudget60Hz, "of_60Hz_frame");
    clock.Report(state, bench::kFrameBudget120Hz, "of_120Hz_budget");
    if (mall.world.Scenes().ActiveSceneIndex() == target)
      return state.SkipWithError("the last load did not happen");
    if (mall.ListedDolls() != dolls) return state.SkipWithError("dolls were lost on the way");
    state.counters["listed_props"] = mall.ListedProps();
    state.counters["dolls"] = dolls;
    state.counters["settles_per_change"] = benchmark::Counter(settles, benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(mall.world.Objects().size());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
// Props in the prop list, share of them lying on the ground floor.
BENCHMARK(BM_SceneChangeBetweenFloors)
    ->ArgNames({"props", "lying%"})
    ->Args({1000, 50})
    ->Args({5000, 50})
    ->Args({10000, 50})
    ->Args({10000, 0})
    ->Iterations(20)  // changes from the same start, up and down in turn
    ->Unit(benchmark::kMillisecond);

// The scene's own way to `target` (a staircase sign, a lift button), as a child's tap presses it.
UI_SceneChange* WayTo(dh::World& world, int target) {
  for (UI_SceneChange* way : world.FindObjectsOfType<UI_SceneChange>())
    if (way->SceneIndex == target && !way->isCar) return way;
  return nullptr;
}

// The same change as a child makes it: a press on the floor's stairs sign, the curtain and the
// half second of waiting (not timed), then the frame that carries out the load, in which the dolls
// and props are put where they belong for the floor shown.
void BM_SceneChangeThroughAButton(benchmark::State& state) {
  const int props = static_cast<int>(state.range(0));
  const int lying = props * static_cast<int>(state.range(1)) / 100;
  try {
    bench::MallPlay mall;
    if (lying > 0) mall.LayOnSurfaces(lying, 0);
    mall.AddHidden(props - lying);
    const int dolls = mall.ListedDolls();
    int target = bench::kUpperFloor;
    double loadSeconds = 0;
    bench::ProfileWindow profile;
    for (auto _ : state) {
      state.PauseTiming();
      UI_SceneChange* way = WayTo(mall.world, target);
      if (!way) return state.SkipWithError("no way to the other floor in the scene");
      way->ChangeScene();
      while (!mall.world.Scenes().LoadPending()) mall.world.Frame(kFrame60Hz);
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      profile.Open();
      mall.world.Frame(kFrame60Hz);
      profile.Close();
      loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      target = target == bench::kUpperFloor ? bench::kGroundFloor : bench::kUpperFloor;
    }
    const double perChange = loadSeconds / static_cast<double>(state.iterations());
    state.counters["of_60Hz_frame"] = perChange / bench::kFrameBudget60Hz;
    state.counters["of_120Hz_budget"] = perChange / bench::kFrameBudget120Hz;
    if (mall.world.Scenes().ActiveSceneIndex() == target)
      return state.SkipWithError("the last load did not happen");
    if (mall.ListedDolls() != dolls) return state.SkipWithError("dolls were lost on the way");
    state.counters["listed_props"] = mall.ListedProps();
    state.counters["dolls"] = dolls;
    state.counters["touching_pairs"] =
        static_cast<double>(mall.world.System<dh::PhysicsWorld>().ContactCount());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_SceneChangeThroughAButton)
    ->ArgNames({"props", "lying%"})
    ->Args({1000, 50})
    ->Args({5000, 50})
    ->Args({10000, 50})
    ->Args({10000, 0})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
