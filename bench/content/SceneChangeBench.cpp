// A scene change between the mall's two floors with every doll and N props in the run-wide lists:
// the frame that carries out the load (the old scene's objects destroyed, the new scene read from
// its file, built and woken, the scene-loaded listeners told, the first updates and the draw list).
// Half the props belong to each floor; each iteration is one change, up and down in turn.
#include <benchmark/benchmark.h>

#include <exception>

#include "MallPlay.h"

namespace {

constexpr double kFrame60Hz = 1.0 / 60;

void BM_SceneChangeBetweenFloors(benchmark::State& state) {
  const int props = static_cast<int>(state.range(0));
  try {
    bench::MallPlay mall;
    mall.LayOnSurfaces(props / 2, 0);
    mall.AddHidden(props - props / 2);
    const int dolls = mall.ListedDolls();
    int target = bench::kUpperFloor;
    for (auto _ : state) {
      mall.world.Scenes().LoadScene(target);
      mall.world.Frame(kFrame60Hz);
      target = target == bench::kUpperFloor ? bench::kGroundFloor : bench::kUpperFloor;
    }
    if (mall.world.Scenes().ActiveSceneIndex() == target) return state.SkipWithError("the last load did not happen");
    if (mall.ListedDolls() != dolls) return state.SkipWithError("dolls were lost on the way");
    state.counters["listed_props"] = mall.ListedProps();
    state.counters["dolls"] = dolls;
    state.counters["objects"] = static_cast<double>(mall.world.Objects().size());
    state.counters["of_60Hz_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * bench::kFrameBudget60Hz,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["of_120Hz_budget"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * bench::kFrameBudget120Hz,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
// Props in the prop list.
BENCHMARK(BM_SceneChangeBetweenFloors)
    ->ArgName("props")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
