#pragma once
// Where an interface element sits on the screen. Rectangles nest: each is placed inside the
// rectangle of its nearest ancestor that has one (the whole screen at the top). Anchors are
// fractions of that parent rectangle; offset and size are reference pixels, scaled to the screen
// in force (Screen::UiScale), so a layout authored for one screen keeps its place on any other.
//
//   anchor area = the part of the parent between anchorMin and anchorMax
//   size        = anchor area size + size field, scaled
//   pivot point = the anchor area's point at `pivot` + offset, scaled
//   rectangle   = size placed so that its own `pivot` lies on the pivot point
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dh {

/// A rectangle in screen pixels (origin bottom-left, y up).
struct ScreenBox {
  Vec2 min, max;
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 Size() const { return max - min; }
};

/// Places its object's interface element on the screen.
class ScreenRect : public Component {
  DH_COMPONENT(ScreenRect)
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset;           ///< reference pixels from the anchor area's pivot point
  Vec2 size{100, 100};   ///< reference pixels added to the anchor area's size
  int sortingOrder = 0;  ///< draw order of a top-level interface tree among the others

  void Reflect(Reflector& r) override;
  /// This rectangle inside `parent`, scaled by `scale` screen pixels per reference pixel.
  ScreenBox Place(const ScreenBox& parent, float scale) const;
};

}  // namespace dh
