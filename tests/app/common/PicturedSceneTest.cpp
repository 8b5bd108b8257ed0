// Scenes drawn from SVG pictures, as the runner and the desktop game draw them: a kept reference
// picture of a small scene, within a tolerance, so that drawing cannot break unseen; and pictures
// kept across scene changes.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "app/AppTestKit.h"
#include "app/common/FontFinder.h"
#include "app/common/FrameDrawer.h"
#include "app/runner/Runner.h"
#include "engine/render/RenderSystem.h"

namespace {

struct Freed {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, Freed>;

Surface LoadRgba(const std::filesystem::path& file) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// How far two pictures of one size are apart: the mean difference of a channel, and the share of
// pixels with some channel more than `far` apart.
struct Difference {
  double mean = 0, farShare = 0;
};
Difference Compare(SDL_Surface* a, SDL_Surface* b, int far) {
  Difference d;
  long channels = 0, farPixels = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int delta = std::abs(ra[4 * x + c] - rb[4 * x + c]);
        d.mean += delta;
        worst = std::max(worst, delta);
        ++channels;
      }
      farPixels += worst > far;
    }
  }
  d.mean /= static_cast<double>(channels);
  d.farShare = static_cast<double>(farPixels) / (static_cast<double>(a->w) * a->h);
  return d;
}

class PicturedSceneTest : public apptest::ScratchFolder {};

TEST_F(PicturedSceneTest, TheRunnersPictureMatchesTheKeptOne) {
  // To draw the reference again after a deliberate change of drawing:
  //   dollhouse-run play tests/app/fixtures/pictured --png tests/app/fixtures/pictured/reference.png
  std::ostringstream out, err;
  ASSERT_EQ(
      dh::app::RunRunner(
          {"play", apptest::Fixture("pictured").string(), "--png", (folder / "room.png").string()}, out, err),
      0)
      << err.str();
  Surface drawn = LoadRgba(folder / "room.png"),
          kept = LoadRgba(apptest::Fixture("pictured") / "reference.png");
  ASSERT_TRUE(drawn && kept) << IMG_GetError();
  ASSERT_EQ(std::pair(drawn->w, drawn->h), std::pair(kept->w, kept->h));
  const Difference d = Compare(drawn.get(), kept.get(), 48);
  EXPECT_LT(d.mean, 2.0) << "the scene is drawn differently from tests/app/fixtures/pictured/reference.png";
  EXPECT_LT(d.farShare, 0.01)
      << "the scene is drawn differently from tests/app/fixtures/pictured/reference.png";
}

TEST_F(PicturedSceneTest, TheComparisonSeesAPictureLeftOut) {
  // The tolerance is not so wide that a scene without one of its pictures still passes.
  Surface kept = LoadRgba(apptest::Fixture("pictured") / "reference.png");
  ASSERT_TRUE(kept);
  Surface without(SDL_ConvertSurfaceFormat(kept.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SDL_Rect teddy{30, 40, 60, 70};  // where the teddy stands, filled with the wall behind it
  SDL_FillRect(without.get(), &teddy, SDL_MapRGBA(without->format, 0xff, 0xf4, 0xe0, 0xff));
  const Difference d = Compare(without.get(), kept.get(), 48);
  EXPECT_TRUE(d.mean >= 2.0 || d.farShare >= 0.01) << d.mean << " " << d.farShare;
}

TEST_F(PicturedSceneTest, ASceneChangeDrawsOnlyPicturesAtSizesNotShownBefore) {
  auto session = apptest::OpenFixture("pictured");
  ASSERT_TRUE(session);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 150, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer) << SDL_GetError();
  {
    std::vector<std::string> problems;
    dh::app::FrameDrawer drawer(renderer, session->ContentRoot(), dh::app::FindLabelFont(),
                                [&](const std::string& p) { problems.push_back(p); });
    auto frame = [&](int scene) {
      if (session->GetWorld().Scenes().ActiveSceneIndex() != scene) {
        EXPECT_TRUE(session->LoadScene(scene).empty());
      }
      session->GetWorld().Frame(1.0 / 60);
      drawer.Draw(session->GetWorld().System<dh::RenderSystem>().LastDrawList());
      return drawer.PictureCounts().drawn;
    };
    EXPECT_EQ(frame(0), 4) << "tiles, teddy, apple and bin";
    EXPECT_EQ(frame(0), 4);
    EXPECT_EQ(frame(1), 5) << "the apple at its size in the first scene is kept; twice as large it is drawn";
    EXPECT_EQ(frame(0), 5);
    EXPECT_EQ(frame(1), 5);
    EXPECT_GT(drawer.PictureCounts().reused, 0);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
