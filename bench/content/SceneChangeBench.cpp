// A scene change between the mall's two floors with every doll and N props in the run-wide lists:
// the frame that carries out the load (the old scene's objects destroyed, the new scene read from
// its file, built and woken, the scene-loaded listeners told, the first updates and the draw list).
// A share of the props lies on the ground floor's surfaces, the rest belong to other scenes and are
// hidden; each iteration is one change, up and down in turn.
#include <benchmark/benchmark.h>

#include <exception>

#include "MallPlay.h"
#include "game/props/Prop_Controller.h"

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
    ->Unit(benchmark::kMillisecond);

}  // namespace
