/*
 * Draws small hand-made draw lists with `FrameDrawer` and reads single pixels back. The fixture
 * sets up a camera view and a software renderer on a surface in memory; a test adds items, calls
 * `Draw` once and then looks at colours with `At`. Anything the drawer complains about is gathered
 * in `reports`, so a test can ask for silence or for one particular message. Sample points lie
 * well inside shapes unless an edge is what is being tested.
 */
#include "app/common/FrameDrawer.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "app/AppTestKit.h"
#include "app/common/FontFinder.h"
#include "engine/render/Sprite.h"

namespace {

using dh::Color;
using dh::DrawItem;
using dh::Vec2;

// Alpha is left out, so two pixels are equal when their red, green and blue agree.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// Lets GoogleTest print both colours when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

// A 100x100 picture of a world seen at 10 pixels a unit around the origin, drawn in software.
class FrameDrawerTest : public apptest::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which `At`
    // relies on.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    list.view.hasCamera = true;
    // Half the height of the view in world units: 10 units over 100 pixels make 10 pixels a unit.
    list.view.orthographicSize = 5;
    list.view.screenWidth = list.view.screenHeight = 100;
    list.view.background = {0, 0, 1, 1};
  }
  void TearDown() override {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ScratchFolder::TearDown();
  }

  static std::shared_ptr<dh::Sprite> Shape(dh::SpriteShape shape, Color color) {
    auto sprite = std::make_shared<dh::Sprite>();
    sprite->shape = shape;
    sprite->color = color;
    return sprite;
  }
  /// An item covering the rectangle from `min` to `max` (world units, or pixels for the interface).
  static DrawItem Item(std::shared_ptr<const dh::Sprite> sprite, Vec2 min, Vec2 max, Color color) {
    DrawItem item;
    item.sprite = std::move(sprite);
    // The corners run round the rectangle from `min`: along the bottom edge, up, and back along
    // the top.
    item.corners = {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}};
    item.center = (min + max) * 0.5f;
    item.size = max - min;
    item.color = color;
    return item;
  }
  void AddWorld(DrawItem item) {
    // The first `worldCount` items of the list are the world's and the rest are the interface's.
    // Inserting at that index keeps world items in the order they were added, even if an interface
    // item is already there.
    list.items.insert(list.items.begin() + static_cast<long>(list.worldCount), std::move(item));
    ++list.worldCount;
  }
  void Draw() {
    // The scratch folder is the content root, so a sprite's `file` is looked up there.
    dh::app::FrameDrawer drawer(renderer, folder, dh::app::FindLabelFont(),
                                [this](const std::string& line) { reports.push_back(line); });
    drawer.Draw(list);
    SDL_RenderPresent(renderer);
  }
  /// The colour at a pixel counted from the top-left.
  Rgb At(int x, int y) const {
    // Rows are `pitch` bytes apart and a pixel takes four bytes.
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  dh::DrawList list;
  std::vector<std::string> reports;
};

TEST_F(FrameDrawerTest, ShapesLandWhereTheViewPutsThemTintedAndInOrder) {
  // World (-2, -2)..(0, 0) is pixels 30..50 across and 50..70 down.
  AddWorld(Item(Shape(dh::SpriteShape::Rectangle, {1, 0, 0, 1}), {-2, -2}, {0, 0}, {1, 0, 0, 1}));
  // Over it, a white square tinted green, from world (-1, -1).
  AddWorld(Item(Shape(dh::SpriteShape::Rectangle, {1, 1, 1, 1}), {-1, -1}, {1, 1}, {0, 1, 0, 1}));
  Draw();
  EXPECT_EQ(At(5, 5), kBlue) << "the camera's background";
  EXPECT_EQ(At(34, 66), kRed);
  EXPECT_EQ(At(55, 45), kGreen);
  // The second square covers pixels 40..60 both ways, so this point lies in both squares.
  EXPECT_EQ(At(45, 55), kGreen) << "drawn later, so in front";
  EXPECT_EQ(At(55, 66), kBlue);
  // Column 30 is the red square's left edge; 153 is 0.6 of 255.
  EXPECT_EQ(At(30, 60).r, 153) << "a border of a darker shade keeps shapes apart";
}

TEST_F(FrameDrawerTest, EllipsesRoundTheCornersAndFillsShowTheirPart) {
  AddWorld(Item(Shape(dh::SpriteShape::Ellipse, {1, 0, 0, 1}), {-5, -5}, {5, 5}, {1, 0, 0, 1}));
  // Interface items are in screen pixels, y up: (60, 60)..(90, 90) is 10..40 down.
  DrawItem bar = Item(nullptr, {60, 60}, {90, 90}, {0, 1, 0, 1});
  bar.kind = dh::DrawKind::Image;
  bar.fill = dh::FillMethod::Horizontal;
  // The bar is 60..90 across, so half of it is painted up to 75: 65 is green, and 85 shows the
  // ellipse.
  bar.fillAmount = 0.5f;
  // Added without raising `worldCount`, which makes it an interface item.
  list.items.push_back(bar);
  Draw();
  EXPECT_EQ(At(50, 50), kRed);
  EXPECT_EQ(At(2, 2), kBlue) << "outside the ellipse";
  EXPECT_EQ(At(65, 25), kGreen);
  EXPECT_EQ(At(85, 25), kRed) << "the unfilled half of the bar shows what is behind";
}

TEST_F(FrameDrawerTest, PicturesAreMirroredByTheirFlipsAndAMissingOneIsDrawnAsItsShape) {
  // A picture red on its left half, white on its right.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 255));
  const SDL_Rect left{0, 0, 10, 10};
  SDL_FillRect(picture, &left, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(picture, (folder / "two.png").c_str()), 0);
  SDL_FreeSurface(picture);

  auto two = Shape(dh::SpriteShape::Rectangle, {1, 1, 1, 1});
  two->file = "two.png";
  AddWorld(Item(two, {-4, 1}, {0, 3}, {1, 1, 1, 1}));
  DrawItem flipped = Item(two, {1, 1}, {5, 3}, {1, 1, 1, 1});
  // This one covers 60..100 across. Mirrored, its white half comes first, so 65 is white and 85
  // red.
  flipped.flipX = true;
  AddWorld(flipped);
  auto lost = Shape(dh::SpriteShape::Rectangle, {0, 1, 0, 1});
  // No such file is written, so the green rectangle must stand in and one report must name the
  // file.
  lost->file = "lost.png";
  AddWorld(Item(lost, {-4, -4}, {0, -2}, {0, 1, 0, 1}));
  Draw();
  EXPECT_EQ(At(15, 30), kRed);
  EXPECT_EQ(At(35, 30), kWhite);
  EXPECT_EQ(At(65, 30), kWhite) << "flipped";
  EXPECT_EQ(At(85, 30), kRed) << "flipped";
  EXPECT_EQ(At(30, 80), kGreen);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("lost.png"), std::string::npos);
}

TEST_F(FrameDrawerTest, LabelsAreWrittenOnTheirShapes) {
  auto sign = Shape(dh::SpriteShape::Rectangle, {1, 1, 1, 1});
  sign->label = "HI";
  sign->labelSize = 0.6f;
  AddWorld(Item(sign, {-5, -5}, {5, 5}, {1, 1, 1, 1}));
  Draw();
  // Checked before the pixels, so that a complaint from the drawer shows in its own words and not
  // as a low count.
  ASSERT_TRUE(reports.empty()) << reports[0];
  int dark = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 80; ++x) dark += At(x, y).r < 100;
  // The square searched holds 3600 pixels; on a white sign, only lettering can bring red below 100
  // there.
  EXPECT_GT(dark, 200) << "black letters in the middle";
  EXPECT_EQ(At(10, 10), kWhite) << "and none near the edge";
}

}  // namespace
