/*
 * Lists the layout fields for reflection and computes a rectangle from its parent's box.
 */
#include "engine/ui/ScreenRect.h"

namespace dh {

void ScreenRect::Reflect(Reflector& r) {
  r.field("anchorMin", anchorMin);
  r.field("anchorMax", anchorMax);
  r.field("pivot", pivot);
  r.field("offset", offset);
  r.field("size", size);
  r.field("sortingOrder", sortingOrder);
}

ScreenBox ScreenRect::Place(const ScreenBox& parent, float scale) const {
  const Vec2 extent = parent.Size();
  const Vec2 areaMin{parent.min.x + anchorMin.x * extent.x, parent.min.y + anchorMin.y * extent.y};
  const Vec2 areaMax{parent.min.x + anchorMax.x * extent.x, parent.min.y + anchorMax.y * extent.y};
  const Vec2 area = areaMax - areaMin;
  // Equal anchors give an empty area, so size alone counts: 100 at scale 2 is 200 pixels. Anchors
  // 0 and 1 across an 800 pixel parent with size -20 at scale 1 give 780.
  const Vec2 own{area.x + size.x * scale, area.y + size.y * scale};
  const Vec2 point{areaMin.x + pivot.x * area.x + offset.x * scale,
                   areaMin.y + pivot.y * area.y + offset.y * scale};
  // With pivot 0.5 and no offset, those 780 pixels run from 10 to 790.
  const Vec2 min{point.x - pivot.x * own.x, point.y - pivot.y * own.y};
  return {min, min + own};
}

}  // namespace dh
