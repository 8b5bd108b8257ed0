// Drawing the main build's pictures at 2560 x 1600, in software as the runner draws its PNGs (a
// window's renderer turns the same pictures into textures; the pictures' drawing is the same):
// the first frame of the ground floor with no picture drawn yet, a frame once every picture it
// shows is kept, and a change to the upper floor and back, which must draw no picture again.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "MallPlay.h"
#include "app/common/FontFinder.h"
#include "app/common/FrameDrawer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace {

constexpr int kWidth = 2560, kHeight = 1600;

// A software renderer on a picture of the benchmark's screen size, and the ground floor laid out for it.
struct Canvas {
  Canvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    mall.world.System<dh::Screen>().SetSize(kWidth, kHeight);
    mall.world.Frame(1.0 / 60);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::unique_ptr<dh::app::FrameDrawer> Drawer() {
    return std::make_unique<dh::app::FrameDrawer>(
        renderer, bench::BuildFolder().parent_path(), dh::app::FindLabelFont(),
        [](const std::string& problem) { throw std::runtime_error(problem); });
  }
  const dh::DrawList& List() { return mall.world.System<dh::RenderSystem>().LastDrawList(); }
  void Show(int scene) {
    mall.world.Scenes().LoadScene(scene);
    mall.world.Frame(1.0 / 60);
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer = nullptr;
  bench::MallPlay mall;
};

void BM_GroundFloorFirstFrameNothingDrawnYet(benchmark::State& state) {
  try {
    Canvas canvas;
    long drawn = 0;
    for (auto _ : state) {
      auto drawer = canvas.Drawer();  // a new one keeps no picture
      drawer->Draw(canvas.List());
      drawn = drawer->PictureCounts().drawn;
    }
    state.counters["pictures_drawn"] = static_cast<double>(drawn);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_GroundFloorFirstFrameNothingDrawnYet)->Unit(benchmark::kMillisecond);

void BM_GroundFloorFrameEveryPictureKept(benchmark::State& state) {
  try {
    Canvas canvas;
    auto drawer = canvas.Drawer();
    drawer->Draw(canvas.List());
    const long before = drawer->PictureCounts().drawn;
    for (auto _ : state) drawer->Draw(canvas.List());
    if (drawer->PictureCounts().drawn != before) return state.SkipWithError("a kept picture was drawn again");
    state.counters["pictures_reused_per_frame"] = benchmark::Counter(
        static_cast<double>(drawer->PictureCounts().reused), benchmark::Counter::kAvgIterations);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_GroundFloorFrameEveryPictureKept)->Unit(benchmark::kMillisecond);

// The draw of the first frame after a change between the floors, once each has been shown from
// where the other one leads to it (the camera stands elsewhere after a change than at the start).
void BM_FirstFrameAfterASceneChangeBothFloorsSeen(benchmark::State& state) {
  try {
    Canvas canvas;
    auto drawer = canvas.Drawer();
    for (int scene : {bench::kGroundFloor, bench::kUpperFloor, bench::kGroundFloor, bench::kUpperFloor}) {
      if (scene != bench::kGroundFloor || drawer->PictureCounts().drawn > 0) canvas.Show(scene);
      drawer->Draw(canvas.List());
    }
    const long seen = drawer->PictureCounts().drawn;
    int target = bench::kGroundFloor;
    for (auto _ : state) {
      state.PauseTiming();
      canvas.Show(target);
      target = target == bench::kGroundFloor ? bench::kUpperFloor : bench::kGroundFloor;
      state.ResumeTiming();
      drawer->Draw(canvas.List());
    }
    if (drawer->PictureCounts().drawn != seen) return state.SkipWithError("a picture was drawn again");
    state.counters["pictures_kept"] = static_cast<double>(seen);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
BENCHMARK(BM_FirstFrameAfterASceneChangeBothFloorsSeen)->Unit(benchmark::kMillisecond);

}  // namespace
