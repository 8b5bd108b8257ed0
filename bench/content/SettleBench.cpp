// A settle: one prop landing on a floor's surface takes the front-most draw order and tells every
// other prop, through the order event, to step back. Each iteration is one such settle of one
// prop on the ground floor while N props of the prop list listen (all but a few of them hidden
// as belonging to other scenes, which listen all the same).
#include <benchmark/benchmark.h>

#include <exception>

#include "MallPlay.h"
#include "game/props/Prop_Controller.h"

namespace {

void BM_SettleWithListeners(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  try {
    bench::MallPlay mall;
    mall.LayOnSurfaces(1, 0);
    mall.AddHidden(listeners - mall.ListedProps());
    mall.world.Frames(30);  // the laid prop lands and rests on its surface
    Prop_Controller* settling = nullptr;
    for (Prop_Controller* prop : mall.world.FindObjectsOfType<Prop_Controller>())
      if (prop->collidingWithFloor && prop->MaySettleOn(prop->FloorCollisionEnum)) settling = prop;
    if (!settling) return state.SkipWithError("no prop rests on a surface it may settle on");
    int heard = 0;  // one listener of our own: the settle must tell the others every time
    Prop_Controller::OnPropSortingGroupIncrement->Subscribe([&heard] { ++heard; });
    const bench::BudgetClock clock;
    for (auto _ : state) settling->SetFloorLayer(settling->FloorCollisionEnum);
    clock.Report(state, bench::kFrameBudget120Hz, "of_120Hz_budget");
    if (heard != static_cast<int>(state.iterations())) return state.SkipWithError("a settle told nobody");
    state.counters["listed_props"] = mall.ListedProps();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
// Props in the prop list, each listening to the order event.
// A fixed count of settles from the same start: every settle changes the listeners (their order
// and depth step back), so runs of different lengths would measure different states.
BENCHMARK(BM_SettleWithListeners)
    ->ArgName("props")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
