// The busiest frame of the main build: the mall's ground floor with extra props lying on its floors
// and shelves (one in ten falling onto them), more props of the other scenes hidden in the prop
// list, and ten fingers carrying props back and forth. Each frame holds one physics step (the most
// a 120 Hz frame holds in steady play), the updates, the routines and the draw list; no pixels.
#include <benchmark/benchmark.h>

#include <exception>

#include "MallPlay.h"
#include "ProfileWindow.h"
#include "game/props/Prop_Controller.h"

namespace {

constexpr double kStepFrame = 0.02;  // one fixed physics step per frame

void BM_BusiestFrame(benchmark::State& state) {
  const int inScene = static_cast<int>(state.range(0));
  const int hidden = static_cast<int>(state.range(1));
  const int fallingPercent = static_cast<int>(state.range(2));
  try {
    bench::MallPlay mall;
    mall.AddHidden(hidden);
    mall.LayOnSurfaces(inScene, fallingPercent > 0 ? 100 / fallingPercent : 0);
    mall.PickTenProps();
    if (mall.CarriedProps() != 10) return state.SkipWithError("the ten fingers did not pick up ten props");
    int settles = 0;  // every settle raises the draw-order event that every prop listens to
    Prop_Controller::OnPropSortingGroupIncrement->Subscribe([&settles] { ++settles; });
    int frame = 0;
    bench::ProfileWindow profile;
    const bench::BudgetClock clock;
    profile.Open();
    for (auto _ : state) {
      mall.MoveFingers(frame++);
      mall.world.Frame(kStepFrame);
      mall.KeepFalling();
    }
    profile.Close();
    clock.Report(state, bench::kFrameBudget120Hz, "of_120Hz_budget");
    if (mall.CarriedProps() != 10) return state.SkipWithError("a finger lost its prop");
    state.counters["listed_props"] = mall.ListedProps();
    state.counters["settles_per_frame"] = benchmark::Counter(settles, benchmark::Counter::kAvgIterations);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
// Props in the scene, props of other scenes hidden in the list, share of the scene's props falling.
// A fixed count of frames from the same start: settles per frame drift over the first thousand
// frames (falling props spread out), so runs of different lengths would measure different play.
BENCHMARK(BM_BusiestFrame)
    ->ArgNames({"in_scene", "hidden", "falling%"})
    ->Args({500, 8000, 10})
    ->Args({1000, 8000, 10})
    ->Args({2000, 8000, 10})
    ->Args({5000, 8000, 10})
    ->Args({10000, 8000, 10})
    ->Args({2000, 0, 10})
    ->Args({2000, 8000, 0})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

}  // namespace
