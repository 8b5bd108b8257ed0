/*
 * Projects world points to pixels about the screen centre, and empties the list while leaving its
 * view as it was.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"

namespace dh {

Vec2 DrawView::WorldToScreen(Vec2 world) const {
  const float ppu = PixelsPerUnit();
  return {(world.x - cameraPosition.x) * ppu + screenWidth * 0.5f,
          (world.y - cameraPosition.y) * ppu + screenHeight * 0.5f};
}

void DrawList::Clear() {
  items.clear();
  worldCount = 0;
}

}  // namespace dh
