/*
 * Checks the arithmetic that puts an item's corners on an output twice the size of the screen, for
 * world and interface items alike.
 */
#include "app/common/ItemPlacement.h"

#include <gtest/gtest.h>

namespace {

using dh::Vec2;

// A frame built for one screen lands on an output of another size (a high-density window).
TEST(ItemPlacementTest, ItemsArePlacedOnTheOutputWithYDown) {
  dh::DrawView view;
  view.hasCamera = true;
  view.cameraPosition = {10, 0, -10};
  view.orthographicSize = 5;
  view.screenWidth = 200;
  view.screenHeight = 100;
  dh::DrawItem item;
  item.corners = {Vec2{10, 0}, Vec2{11, 0}, Vec2{11, 1}, Vec2{10, 1}};
  const auto world = dh::app::PlaceItem(item, view, true, {400, 200});
  EXPECT_EQ(world.corners[0], (Vec2{200, 100})) << "the camera's point is the middle";
  // The corner (11, 1) is one unit right of and above the camera, so 20 pixels from (200, 100)
  // each way.
  EXPECT_EQ(world.corners[2], (Vec2{220, 80})) << "10 pixels a unit on the screen, 20 on the output";
  const auto ui = dh::app::PlaceItem(item, view, false, {400, 200});
  // (11, 1) doubles to (22, 2), and 2 up from the bottom of 200 is 198.
  EXPECT_EQ(ui.corners[2], (Vec2{22, 198})) << "interface items are screen pixels";
  EXPECT_FALSE(world.Touches({100, 50}));
  EXPECT_TRUE(ui.Touches({400, 200}));
}

}  // namespace
