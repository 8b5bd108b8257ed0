/*
 * Maps item corners to output pixels and tells whether the result can be seen.
 */
#include "app/common/ItemPlacement.h"

#include <algorithm>

namespace dh::app {

// Compares bounding boxes, so a turned item near a corner may pass though nothing of it shows;
// touching the edge counts.
bool PixelQuad::Touches(Vec2 output) const {
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return maxX >= 0 && maxY >= 0 && minX <= output.x && minY <= output.y;
}

PixelQuad PlaceItem(const DrawItem& item, const DrawView& view, bool worldItem, Vec2 output) {
  const float sx = view.screenWidth > 0 ? output.x / view.screenWidth : 1;
  const float sy = view.screenHeight > 0 ? output.y / view.screenHeight : 1;
  PixelQuad quad;
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = worldItem ? view.WorldToScreen(item.corners[i]) : item.corners[i];
    // Scales, then flips y: with a screen 1080 high and an output of 2160, y = 100 lands at 2160 -
    // 200 = 1960.
    quad.corners[i] = {screen.x * sx, output.y - screen.y * sy};
  }
  return quad;
}

}  // namespace dh::app
