#pragma once
// Where a draw-list item lands in the pixels of an output (a window or a picture). Draw lists
// use a y-up frame (world units seen through the camera, or interface pixels); outputs count
// pixels from the top-left, y down, and may be larger than the screen size the frame was built
// for (a window on a high-density display), so positions are scaled to the output.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace dh::app {

/// An item's rectangle in output pixels: its corners bottom-left, bottom-right, top-right,
/// top-left as the item sees them (after rotation they may face any way on screen).
struct PixelQuad {
  std::array<Vec2, 4> corners;

  /// The point at (u, v) of the unit square: u along the bottom edge, v up the left edge.
  Vec2 At(Vec2 uv) const {
    return corners[0] + (corners[1] - corners[0]) * uv.x + (corners[3] - corners[0]) * uv.y;
  }
  float Width() const { return (corners[1] - corners[0]).Length(); }
  float Height() const { return (corners[3] - corners[0]).Length(); }
  /// Whether any of it can show on an output of that size.
  bool Touches(Vec2 output) const;
};

/// The quad of a draw-list item on an output of `output` pixels; world items go through the view.
PixelQuad PlaceItem(const DrawItem& item, const DrawView& view, bool worldItem, Vec2 output);

}  // namespace dh::app
