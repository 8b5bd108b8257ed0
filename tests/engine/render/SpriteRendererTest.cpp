/*
 * Puts a sprite in a live world and checks the draw list that a frame leaves in the render system.
 * The fixture wakes one object whose 2 by 1 sprite has its pivot at a corner, so expected corners
 * can be worked out by hand. Each test changes the transform, the parent or the renderer and then
 * runs a frame before it reads the list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace dh {
namespace {

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

class SpriteItem : public testing::Test {
 protected:
  SpriteItem() {
    auto s = std::make_shared<Sprite>();
    s->size = {2, 1};
    s->pivot = {0, 0};  // bottom-left corner at the object's position
    s->color = {1, 0.5f, 1, 1};
    sprite = s;
    object = world.CreateObject("thing");
    renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = {0.5f, 1, 1, 0.5f};
    world.Awaken(object);
  }
  // Runs a frame and returns the single item it drew. The item is a reference into the render
  // system's last list, so the tests finish checking it before they call this again. Exactly one
  // sprite must be visible: a wrong count is recorded but does not stop the call from reaching
  // front().
  const DrawItem& Item() {
    world.Frame();
    const DrawList& list = world.System<RenderSystem>().LastDrawList();
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.front();
  }
  World world;
  std::shared_ptr<const Sprite> sprite;
  GameObject* object;
  SpriteRenderer* renderer;
};

TEST_F(SpriteItem, CornersFollowPivotScaleAndPosition) {
  object->transform.SetPosition({10, 20, -3});
  object->transform.SetLocalScale({2, 3, 1});
  const DrawItem& item = Item();
  ExpectNear(item.corners[0], {10, 20});
  // The opposite corner is position plus size times scale: 10 + 2 * 2 = 14 and 20 + 1 * 3 = 23.
  ExpectNear(item.corners[2], {14, 23});
  ExpectNear(item.center, {12, 21.5f});
  ExpectNear(item.size, {4, 3});
  EXPECT_FLOAT_EQ(item.depth, -3);
  // Sprite and renderer colours multiply channel by channel: (1, 0.5, 1, 1) times (0.5, 1, 1,
  // 0.5).
  EXPECT_EQ(item.color, (Color{0.5f, 0.5f, 1, 0.5f}));
  EXPECT_EQ(item.sprite, sprite);
}

TEST_F(SpriteItem, ScaledToNothingOnEitherAxisDrawsNothing) {
  for (Vec3 scale : {Vec3{0, 1, 1}, Vec3{1, 0, 1}, Vec3{0, 0, 0}}) {
    object->transform.SetLocalScale(scale);
    world.Frame();
    EXPECT_TRUE(world.System<RenderSystem>().LastDrawList().items.empty()) << scale.x << " " << scale.y;
  }
  object->transform.SetLocalScale({1, 1, 1});
  EXPECT_EQ(Item().size.x, 2);
}

// What is scaled to nothing waits outside the frame's build; every way back in must bring it back:
// its own scale, a parent's, a move to another parent, and being enabled again while flat.
TEST_F(SpriteItem, ScaledToNothingUnderAParentComesBackEveryWay) {
  auto drawn = [&] {
    world.Frame();
    return world.System<RenderSystem>().LastDrawList().items.size();
  };
  GameObject* shelf = world.CreateObject("shelf");
  world.Awaken(shelf);
  object->SetParent(shelf);
  shelf->transform.SetLocalScale({0, 0, 0});
  EXPECT_EQ(drawn(), 0u);
  shelf->transform.SetLocalScale({1, 1, 1});
  EXPECT_EQ(drawn(), 1u) << "the parent's scale is back";
  shelf->transform.SetLocalScale({1, 0, 1});
  // Passing false keeps the local scale of 1, so leaving the parent is by itself enough to make
  // the sprite visible.
  object->SetParent(nullptr, false);  // keeping its own scale
  EXPECT_EQ(drawn(), 1u) << "taken out from under the flat parent";
  object->SetParent(shelf, false);
  EXPECT_EQ(drawn(), 0u) << "put back under it";
  // The object's own scale drops to zero while the renderer is off, so enabling must notice it.
  // Restoring the parent afterwards must not draw the sprite, since both scales have to be
  // nonzero.
  renderer->SetEnabled(false);
  object->transform.SetLocalScale({0, 0, 0});
  renderer->SetEnabled(true);
  shelf->transform.SetLocalScale({1, 1, 1});
  EXPECT_EQ(drawn(), 0u) << "its own scale is still nothing";
  object->transform.SetLocalScale({1, 1, 1});
  EXPECT_EQ(drawn(), 1u);
  GameObject* late = world.CreateObject("late", shelf);
  late->AddComponent<SpriteRenderer>()->sprite = sprite;
  shelf->transform.SetLocalScale({0, 1, 1});
  world.Awaken(late);
  EXPECT_EQ(drawn(), 0u) << "woken under a flat parent";
  shelf->transform.SetLocalScale({1, 1, 1});
  EXPECT_EQ(drawn(), 2u);
}

TEST_F(SpriteItem, RotationTurnsAboutThePivot) {
  object->transform.SetRotation(90);
  const DrawItem& item = Item();
  ExpectNear(item.corners[0], {0, 0});
  ExpectNear(item.corners[1], {0, 2});  // the 2-unit edge now points up
  // The corner at (0, 1) turns a quarter counterclockwise to (-1, 0).
  ExpectNear(item.corners[3], {-1, 0});
  EXPECT_FLOAT_EQ(item.rotation, 90);
}

// A flip mirrors about the pivot; a negative scale does the same, and both together cancel.
TEST_F(SpriteItem, FlipsAndNegativeScaleMirrorAboutThePivot) {
  renderer->flipX = true;
  const DrawItem& flipped = Item();
  EXPECT_TRUE(flipped.flipX);
  // Corner 0 stays the lower-left one after a mirror: the quad now spans x from -2 to 0.
  ExpectNear(flipped.corners[0], {-2, 0});
  ExpectNear(flipped.corners[2], {0, 1});
  object->transform.SetLocalScale({-1, 1, 1});
  const DrawItem& both = Item();
  EXPECT_FALSE(both.flipX);
  ExpectNear(both.corners[0], {0, 0});
  renderer->flipX = false;
  renderer->flipY = true;
  const DrawItem& mirrored = Item();
  // The renderer's flipX is off here; the item's flag comes from the x scale of -1.
  EXPECT_TRUE(mirrored.flipX);
  EXPECT_TRUE(mirrored.flipY);
  ExpectNear(mirrored.corners[0], {-2, -1});
}

}  // namespace
}  // namespace dh
