#pragma once
#include "engine/core/Math.h"

namespace dh {

/// An axis-aligned box in world units, as a collider's world bounds.
struct Bounds2D {
  Vec2 min, max;

  Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  Vec2 Size() const { return max - min; }
  /// Half the size.
  Vec2 Extents() const { return Size() * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace dh
