/*
 * Tests how `PictureCache` chooses a texture size, when it draws a picture again and what it
 * reports. The size rule is checked alone with a table of lengths. The other tests ask one cache
 * for pictures written to the scratch folder, and tell a fresh drawing from a reused one by
 * texture pointer and by the cache's counts.
 */
#include "app/common/PictureCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/AppTestKit.h"

namespace {

using dh::app::PictureCache;

struct Side {
  float pixels;
  int side;
};
// Shows the length in a failure message in place of the struct's raw bytes.
void PrintTo(const Side& c, std::ostream* out) {
  *out << c.pixels;
}

class PictureSideTest : public ::testing::TestWithParam<Side> {};

// Between 64 and 128 a step is 8, so 100 becomes 104; between 1024 and 2048 it is 128, so 1030
// becomes 1152.
TEST_P(PictureSideTest, RoundsUpToAStepOfEightPerDoubling) {
  EXPECT_EQ(PictureCache::SideFor(GetParam().pixels), GetParam().side) << GetParam().pixels;
}

// Zero and negative lengths give 1, and huge ones stop at the largest side. 30.0002 stays 30: a
// hair over a step does not cost the next one.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureSideTest,
                         ::testing::Values(Side{0, 1}, Side{-3, 1}, Side{0.5f, 1}, Side{7.2f, 8},
                                           Side{16, 16}, Side{17, 18}, Side{29.9998f, 30}, Side{30.0002f, 30},
                                           Side{100, 104}, Side{104, 104}, Side{110, 112}, Side{1000, 1024},
                                           Side{1030, 1152}, Side{4000, 4096},
                                           Side{90000, PictureCache::kLargestSide}),
                         [](const auto& info) { return "Pixels" + std::to_string(info.index); });

class PictureCacheTest : public apptest::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    Write("box.svg", "<svg viewBox='0 0 20 10'><rect width='20' height='10' fill='#e84a4a'/></svg>");
    Write("words.svg", "not a picture");
  }
  void TearDown() override {
    // Destroying an SDL renderer frees its textures, so the cache must let go of them first.
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ScratchFolder::TearDown();
  }
  // Made at the first call and kept for the test, so the counts add up over all its requests.
  PictureCache& Cache() {
    if (!cache)
      cache = std::make_unique<PictureCache>(renderer, folder,
                                             [this](const std::string& s) { said.push_back(s); });
    return *cache;
  }
  static std::pair<int, int> SizeOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<PictureCache> cache;
  std::vector<std::string> said;
};

TEST_F(PictureCacheTest, AnSvgIsDrawnOncePerSizeAtThatSize) {
  SDL_Texture* wide = Cache().Get("box.svg", {200, 30});
  ASSERT_TRUE(wide);
  // 200 lies between 128 and 256, where a step is 16, so it becomes 208; 30 is already on a step
  // of 2.
  EXPECT_EQ(SizeOf(wide), (std::pair{208, 30})) << "the viewBox's shape does not hold: the item's does";
  // These lengths round to 208 and 30 as well, so the same texture comes back.
  EXPECT_EQ(Cache().Get("box.svg", {199.5f, 29.8f}), wide);
  SDL_Texture* big = Cache().Get("box.svg", {400, 60});
  EXPECT_NE(big, wide);
  EXPECT_EQ(SizeOf(big), (std::pair{416, 60}));
  EXPECT_EQ(Cache().GetCounts().drawn, 2);
  EXPECT_EQ(Cache().GetCounts().reused, 1);
  Cache().ForgetSizes();
  EXPECT_TRUE(Cache().Get("box.svg", {200, 30}));
  // The size drawn first was forgotten, so the same request counts as a third drawing.
  EXPECT_EQ(Cache().GetCounts().drawn, 3);
  EXPECT_TRUE(said.empty());
}

TEST_F(PictureCacheTest, AnUnreadablePictureIsReportedOnceByItsNameInTheBuild) {
  EXPECT_EQ(Cache().Get((folder / "words.svg").string(), {10, 10}), nullptr);
  EXPECT_EQ(Cache().Get((folder / "words.svg").string(), {50, 50}), nullptr);
  EXPECT_EQ(Cache().Get((folder / "gone.svg").string(), {10, 10}), nullptr);
  // Two failed requests for `words.svg` at different sizes make one report, and the missing file
  // makes the other.
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].rfind("Picture words.svg: ", 0), 0u) << said[0];
  EXPECT_EQ(said[1].rfind("Picture gone.svg: the file cannot be read", 0), 0u) << said[1];
}

}  // namespace
