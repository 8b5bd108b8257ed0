// Memory: heap bytes per prop and per doll, measured by the program's counting operator new
// (HeapCounter.cpp). Props are cloned from the ground floor's own and listed as every prop creator
// does; dolls are clones of the doll list's dolls. Each iteration adds one batch; the figure is the
// growth of live heap bytes over the batch, divided by its size, after one frame so that the
// physics and the draw list have taken them in.
#include <benchmark/benchmark.h>

#include <exception>
#include <vector>

#include "HeapCounter.h"
#include "MallPlay.h"
#include "engine/core/GameObject.h"
#include "game/dolls/PERSIST_DOLLS.h"
#include "game/props/Prop_Controller.h"

namespace {

constexpr int kBatch = 1000;
constexpr int kDollBatch = 100;

// Far from the scene and from one another, so that no contact between the new objects adds to
// the figure: what is measured is what one more doll or prop costs, not a crowd's contacts.
dh::Vec3 Apart(int index, dh::Vec3 original) {
  return {1000.0f + 20.0f * static_cast<float>(index % 500),
          1000.0f + 20.0f * static_cast<float>(index / 500), original.z};
}

void BM_HeapBytesPerProp(benchmark::State& state) {
  try {
    bench::MallPlay mall;
    double bytes = 0, objects = 0;
    int next = 0;
    for (auto _ : state) {
      const std::size_t before = bench::LiveHeapBytes(), objectsBefore = mall.world.Objects().size();
      for (int i = 0; i < kBatch; ++i) {
        Prop_Controller& prop = mall.AddProp({}, bench::kGroundFloor);
        prop.transform().SetPosition(Apart(next++, prop.transform().Position()));
      }
      mall.world.Frame();
      bytes += static_cast<double>(bench::LiveHeapBytes() - before);
      objects += static_cast<double>(mall.world.Objects().size() - objectsBefore);
    }
    state.counters["objects_per_prop"] = objects / static_cast<double>(state.iterations()) / kBatch;
    state.counters["bytes_per_prop"] = bytes / static_cast<double>(state.iterations()) / kBatch;
    state.counters["listed_props"] = mall.ListedProps();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_HeapBytesPerProp)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HeapBytesPerDoll(benchmark::State& state) {
  try {
    bench::MallPlay mall;
    const PERSIST_DOLLS* list = PERSIST_DOLLS::instance->Get();
    if (!list || list->allDolls.empty()) return state.SkipWithError("the build has no doll list");
    std::vector<const dh::GameObject*> originals;
    for (const auto& doll : list->allDolls)
      if (doll) originals.push_back(doll.Get());
    double bytes = 0, objects = 0;
    int next = 0;
    for (auto _ : state) {
      const std::size_t before = bench::LiveHeapBytes(), objectsBefore = mall.world.Objects().size();
      for (int i = 0; i < kDollBatch; ++i) {
        const dh::GameObject& original = *originals[i % originals.size()];
        mall.world.Instantiate(original, Apart(next++, original.transform.Position()), 0);
      }
      mall.world.Frame();
      bytes += static_cast<double>(bench::LiveHeapBytes() - before);
      objects += static_cast<double>(mall.world.Objects().size() - objectsBefore);
    }
    state.counters["objects_per_doll"] = objects / static_cast<double>(state.iterations()) / kDollBatch;
    state.counters["bytes_per_doll"] = bytes / static_cast<double>(state.iterations()) / kDollBatch;
    state.counters["doll_kinds"] = static_cast<double>(originals.size());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_HeapBytesPerDoll)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
