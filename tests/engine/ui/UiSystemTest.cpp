/*
 * Checks where UiSystem places elements on the screen, which element or button a point hits, and
 * how images enter the draw list. The placement cases set the Screen size, wake one ScreenRect and
 * compare RectOf with a box worked out by hand. The Interface tests fix the screen at the
 * reference size, build elements through Element and wake the collected roots before asking
 * anything. Hit tests ask again straight after a change, with no frame in between; only the draw
 * list test runs a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace dh {
namespace {

// One placement and the box it must give. Anchors and pivot are fractions, `offset` and `size` are
// reference pixels, and `expected` is in screen pixels with y counted upwards from the bottom
// edge.
struct PlaceCase {
  std::string name;
  int width, height;
  // `size` is added to the span between the anchors, so it may be negative. In
  // StretchedAcrossTheBottom the anchors span 1024 pixels and -40 at scale 0.8 takes off 32, which
  // leaves 992 centred on 512: from 16 to 1008.
  Vec2 anchorMin, anchorMax, pivot, offset, size;
  ScreenBox expected;
};

// Test lists and failures name the case instead of dumping its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class RectPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(RectPlacement, AnchoredAndScaledToTheScreen) {
  World world;
  world.System<Screen>().SetSize(GetParam().width, GetParam().height);
  GameObject* o = world.CreateObject("element");
  auto* rect = o->AddComponent<ScreenRect>();
  rect->anchorMin = GetParam().anchorMin;
  rect->anchorMax = GetParam().anchorMax;
  rect->pivot = GetParam().pivot;
  rect->offset = GetParam().offset;
  rect->size = GetParam().size;
  world.Awaken(o);
  const ScreenBox box = world.System<UiSystem>().RectOf(*o);
  // Compared with a tolerance because a scale such as 1.35 has no exact float value.
  EXPECT_NEAR(box.min.x, GetParam().expected.min.x, 1e-3f);
  EXPECT_NEAR(box.min.y, GetParam().expected.min.y, 1e-3f);
  EXPECT_NEAR(box.max.x, GetParam().expected.max.x, 1e-3f);
  EXPECT_NEAR(box.max.y, GetParam().expected.max.y, 1e-3f);
}

// Reference screen 1280x800. At 2560x1600 everything doubles; at 1920x1080 the scale is 1.35
// (height decides); at 1024x768 it is 0.8 (width decides).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    testing::Values(
        PlaceCase{"CentreAtReference",
                  1280,
                  800,
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0, 0},
                  {100, 50},
                  {{590, 375}, {690, 425}}},
        PlaceCase{"TopRightCornerDoubled",
                  2560,
                  1600,
                  {1, 1},
                  {1, 1},
                  {1, 1},
                  {-10, -10},
                  {100, 50},
                  {{2340, 1480}, {2540, 1580}}},
        PlaceCase{"BottomLeftWide",
                  1920,
                  1080,
                  {0, 0},
                  {0, 0},
                  {0, 0},
                  {20, 20},
                  {100, 100},
                  {{27, 27}, {162, 162}}},
        PlaceCase{"StretchedAcrossTheBottom",
                  1024,
                  768,
                  {0, 0},
                  {1, 0},
                  {0.5f, 0},
                  {0, 0},
                  {-40, 100},
                  {{16, 0}, {1008, 80}}},
        PlaceCase{
            "FullScreen", 2340, 1080, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {2340, 1080}}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

class Interface : public testing::Test {
 protected:
  // At the reference size the scale is 1, so the tests can use the same numbers for reference
  // pixels and screen points.
  Interface() { world.System<Screen>().SetSize(1280, 800); }
  // A square image of `size` reference pixels centred at (x, y) of the reference screen.
  GameObject* Element(const std::string& name, float x, float y, float size, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<ScreenRect>();
    // Both anchors lie on one point, so `size` is the element's full size. A root is measured from
    // the lower left corner of the screen, a child from the middle of its parent: a child at (0,
    // 0) is centred on its parent.
    rect->anchorMin = rect->anchorMax = parent ? Vec2{0.5f, 0.5f} : Vec2{0, 0};
    rect->offset = {x, y};
    rect->size = {size, size};
    o->AddComponent<Image>();
    // Children are left out because they wake together with their root.
    if (!parent) roots.push_back(o);
    return o;
  }
  World world;
  std::vector<GameObject*> roots;
  // Must stay declared after `world`: members are initialised in declaration order, and this
  // reference is taken from it.
  UiSystem& ui = world.System<UiSystem>();
};

// On both axes `back` covers 100 to 300, `front` 200 to 300 and `face` 230 to 270. So (150, 150)
// meets only `back`, (250, 250) meets all three, and (290, 290) meets `front` above `back`.
TEST_F(Interface, TopmostElementTakesThePointerAndReachesItsButton) {
  GameObject* back = Element("back", 200, 200, 200);
  auto* backButton = back->AddComponent<Button>();
  GameObject* front = Element("front", 250, 250, 100);  // created later: drawn above
  GameObject* face = Element("face", 0, 0, 40, front);  // a child of the front button
  auto* frontButton = front->AddComponent<Button>();
  world.Awaken(roots);
  EXPECT_EQ(ui.ButtonAt({150, 150}), backButton);
  EXPECT_EQ(ui.ElementAt({250, 250}), face);
  EXPECT_EQ(ui.ButtonAt({250, 250}), frontButton);  // the press goes up to the face's button
  EXPECT_EQ(ui.ButtonAt({290, 290}), frontButton);
  EXPECT_FALSE(ui.IsPointerOverUi({600, 600}));
  // A higher sorting order puts the back tree on top.
  back->GetComponent<ScreenRect>()->sortingOrder = 1;
  // The new order counts at the next query. `face` goes below `back` along with its parent
  // `front`, although its own order was not touched.
  EXPECT_EQ(ui.ButtonAt({250, 250}), backButton);
}

// Both squares cover 50 to 150, and `b` lies on top because it was created later. The steps then
// take away one thing after another that could be hit at (100, 100).
TEST_F(Interface, HiddenSwitchedOffAndPassThroughElementsAreNotHit) {
  GameObject* a = Element("a", 100, 100, 100);
  GameObject* b = Element("b", 100, 100, 100);
  auto* button = a->AddComponent<Button>();
  world.Awaken(roots);
  EXPECT_EQ(ui.ElementAt({100, 100}), b);
  EXPECT_EQ(ui.ButtonAt({100, 100}), nullptr);  // b covers the button
  b->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(ui.ButtonAt({100, 100}), button);
  a->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(ui.ButtonAt({100, 100}), button);  // a button needs no image to be pressed
  button->SetEnabled(false);
  // Nothing is left to hit: `b` lets the pointer through, and both the image and the button of `a`
  // are off.
  EXPECT_FALSE(ui.IsPointerOverUi({100, 100}));
  button->SetEnabled(true);
  // The button was switched on again first, so the miss below can only come from the inactive
  // object.
  a->SetActive(false);
  EXPECT_FALSE(ui.IsPointerOverUi({100, 100}));
}

// Interface images follow the world items, in tree order, greyed while their button is off.
TEST_F(Interface, ImagesFollowTheWorldItemsInTheDrawList) {
  GameObject* sprite = world.CreateObject("world");
  sprite->AddComponent<SpriteRenderer>()->sprite = std::make_shared<Sprite>();
  // Element did not build this object, so it has to be added to the roots by hand to be woken.
  roots.push_back(sprite);
  GameObject* bar = Element("bar", 300, 300, 100);
  GameObject* fill = Element("fill", 0, 0, 50, bar);
  fill->GetComponent<Image>()->fillMethod = FillMethod::Radial;
  fill->GetComponent<Image>()->fillAmount = 0.25f;
  bar->AddComponent<Button>()->interactable = false;
  world.Awaken(roots);
  world.Frame();
  const DrawList& list = world.System<RenderSystem>().LastDrawList();
  ASSERT_EQ(list.items.size(), 3u);
  // The sprite is the one world item at index 0, so the interface images start at index 1, parent
  // before child.
  EXPECT_EQ(list.worldCount, 1u);
  EXPECT_EQ(list.items[1].object, bar);
  EXPECT_EQ(list.items[1].kind, DrawKind::Image);
  EXPECT_FLOAT_EQ(list.items[1].color.a, 0.5f);
  EXPECT_EQ(list.items[2].object, fill);
  EXPECT_EQ(list.items[2].fill, FillMethod::Radial);
  EXPECT_FLOAT_EQ(list.items[2].fillAmount, 0.25f);
  // A quarter fill does not shrink the item: the size stays 50 and the amount travels separately.
  // The centre is in screen coordinates, the bar's 300 plus the child's offset of 0.
  EXPECT_FLOAT_EQ(list.items[2].size.x, 50);
  EXPECT_FLOAT_EQ(list.items[2].center.x, 300);
}

}  // namespace
}  // namespace dh
