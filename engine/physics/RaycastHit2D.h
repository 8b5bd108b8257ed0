#pragma once
#include "engine/core/Math.h"

namespace dh {

class Collider2D;

/// What a ray cast met: the collider (null when nothing), where, the surface normal, and how far
/// along the ray (a ray starting inside a collider meets it at distance 0).
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace dh
