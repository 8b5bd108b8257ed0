#pragma once
// A collider's shape in world space: what the broad phase, the narrow phase and the queries test.
// Box2D does the overlap, ray and manifold geometry; shapes are built in world coordinates so that
// every test runs with the identity transform.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace dh {

/// Where a ray meets a shape: the fraction of the ray's length, the point and the surface normal.
struct ShapeRayHit {
  float fraction = 0;
  Vec2 point;
  Vec2 normal;
};

/// How far shape A must move along `normal` (from A towards B, reversed) to stop overlapping B.
struct ShapePenetration {
  Vec2 normal;      ///< unit, pointing from A towards B
  float depth = 0;  ///< world units, > 0 while overlapping
};

/// A box, circle or capsule placed in the world; Empty overlaps nothing.
struct ShapeGeometry {
  enum class Kind : uint8_t { Empty, Box, Circle, Capsule };

  Kind kind = Kind::Empty;
  Vec2 center;
  Vec2 axis{1, 0};   ///< box: world direction of its local x; capsule: direction of its segment
  Vec2 half;         ///< box: half extents along axis and across it; capsule: x = half segment length
  float radius = 0;  ///< circle and capsule

  static ShapeGeometry Box(Vec2 center, Vec2 axis, Vec2 half);
  static ShapeGeometry Circle(Vec2 center, float radius);
  /// A capsule whose segment has zero length is a circle.
  static ShapeGeometry Capsule(Vec2 center, Vec2 axis, float halfLength, float radius);

  bool operator==(const ShapeGeometry&) const = default;
  bool IsEmpty() const { return kind == Kind::Empty; }
  Bounds2D Aabb() const;
  bool Contains(Vec2 p) const;
  bool Overlaps(const ShapeGeometry& other) const;
  /// The first point where the segment p1 -> p2 enters the shape; a ray starting inside hits at 0.
  bool RayCast(Vec2 p1, Vec2 p2, ShapeRayHit& hit) const;
  /// How this shape overlaps a solid `other`; false when it does not.
  bool Penetration(const ShapeGeometry& other, ShapePenetration& out) const;
};

}  // namespace dh
