/*
 * Builds world-space shapes and answers point, overlap, ray and penetration tests on them. The
 * factories turn degenerate sizes into simpler or empty kinds, and the tests rely on that by
 * rejecting empty shapes before any Box2D form is made. Common overlap pairs are worked out
 * directly; the rest, and all penetrations, go through B2Form, which builds temporary Box2D shapes
 * already in world coordinates. Nothing is cached between calls, so a test depends on its
 * arguments alone.
 */
#include "engine/physics/ShapeGeometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

const b2Transform kIdentity = [] {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}();

b2Vec2 B2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}
// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vec2 Perp(Vec2 v) {
  return {-v.y, v.x};
}

// A rectangle with an optional rounding radius, in world coordinates. Box2D keeps polygon radius
// as a skin around the vertices; our boxes have none, so that touching means touching.
void SetRectangle(b2PolygonShape& poly, Vec2 c, Vec2 ax, Vec2 half, float rounding) {
  const Vec2 ay = Perp(ax);
  const Vec2 x = ax * half.x, y = ay * half.y;
  poly.m_count = 4;
  // Corners run counter-clockwise, as Box2D expects, and normal i belongs to the edge from corner
  // i to the next. The fields are written directly because b2PolygonShape::Set rebuilds the hull
  // and could merge the close corners of a capsule's thin rectangle.
  poly.m_vertices[0] = B2(c - x - y);
  poly.m_vertices[1] = B2(c + x - y);
  poly.m_vertices[2] = B2(c + x + y);
  poly.m_vertices[3] = B2(c - x + y);
  poly.m_normals[0] = B2(ay * -1.0f);
  poly.m_normals[1] = B2(ax);
  poly.m_normals[2] = B2(ay);
  poly.m_normals[3] = B2(ax * -1.0f);
  poly.m_centroid = B2(c);
  poly.m_radius = rounding;
}

// The Box2D form of a shape. Capsules are an edge with a radius for overlap tests and a rounded
// thin rectangle where Box2D wants polygons (ray casts through the middle, manifolds).
struct B2Form {
  b2PolygonShape poly;
  b2CircleShape circle;
  b2EdgeShape edge;
  // Points at a member of this same object, so a copied B2Form would still point into the
  // original. Null for an empty shape.
  const b2Shape* exact = nullptr;

  explicit B2Form(const ShapeGeometry& g) {
    switch (g.kind) {
      case ShapeGeometry::Kind::Box:
        SetRectangle(poly, g.center, g.axis, g.half, 0);
        exact = &poly;
        break;
      case ShapeGeometry::Kind::Circle:
        circle.m_p = B2(g.center);
        circle.m_radius = g.radius;
        exact = &circle;
        break;
      case ShapeGeometry::Kind::Capsule:
        edge.SetTwoSided(B2(g.center - g.axis * g.half.x), B2(g.center + g.axis * g.half.x));
        edge.m_radius = g.radius;
        // The rectangle needs some height to be a polygon: a radius of 0.5 gives a half height of
        // 0.0005, and the rounding adds the rest.
        SetRectangle(poly, g.center, g.axis, {g.half.x, g.radius * 1e-3f}, g.radius);
        exact = &edge;
        break;
      case ShapeGeometry::Kind::Empty:
        break;
    }
  }
  // What the manifold functions accept: a circle or a (possibly rounded) polygon.
  const b2Shape& Solid() const {
    if (exact == &circle) return circle;
    return poly;
  }
};

float SegmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = Dot(ab, ab);
  // Clamping keeps the nearest point on the segment, and a segment of no length falls back to a.
  // For p (3, 4), a (0, 0), b (2, 0), t is 1.5 clamped to 1, which gives 1 + 16 = 17.
  const float t = len2 > 0 ? Clamp(Dot(p - a, ab) / len2, 0, 1) : 0;
  const Vec2 d = p - (a + ab * t);
  return Dot(d, d);
}

// Box2D's overlap test counts shapes closer than this as touching; the fast paths below agree.
constexpr float kTouching = 10 * b2_epsilon;

// Half the width of a box's shadow on the unit direction u.
float ProjectedHalf(const ShapeGeometry& box, Vec2 u) {
  // For half extents (2, 1), axis (1, 0) and u (0.6, 0.8) this is 1.2 + 0.8 = 2.
  return box.half.x * std::abs(Dot(box.axis, u)) + box.half.y * std::abs(Dot(Perp(box.axis), u));
}

// Separating axes: two boxes are apart exactly when one of their four edge normals separates them.
bool BoxesOverlap(const ShapeGeometry& a, const ShapeGeometry& b) {
  const Vec2 d = b.center - a.center;
  // Opposite edges share a direction, so two per box are enough. Upright boxes with half width 1
  // and centres 2 apart in x still overlap, since touching counts.
  for (Vec2 u : {a.axis, Perp(a.axis), b.axis, Perp(b.axis)})
    if (std::abs(Dot(d, u)) > ProjectedHalf(a, u) + ProjectedHalf(b, u) + kTouching) return false;
  return true;
}

bool BoxOverlapsCircle(const ShapeGeometry& box, const ShapeGeometry& circle) {
  const Vec2 d = circle.center - box.center;
  // The circle's centre in the box's own frame, where the nearest point of the box is found one
  // axis at a time.
  const float x = Dot(d, box.axis), y = Dot(d, Perp(box.axis));
  // Zero while the centre lies within the box's extent on that axis. With half extents (2, 1) and
  // the centre at (5, 5), the excess is 3 and 4, so a radius of 5 just touches.
  const float outX = std::max(std::abs(x) - box.half.x, 0.0f),
              outY = std::max(std::abs(y) - box.half.y, 0.0f);
  const float reach = circle.radius + kTouching;
  return outX * outX + outY * outY <= reach * reach;
}

// The manifold is meaningful only when this returns true. Capsules arrive here as rounded
// polygons, see Solid.
bool Collide(const b2Shape& a, const b2Shape& b, b2Manifold& m) {
  using T = b2Shape::Type;
  const T ta = a.GetType(), tb = b.GetType();
  if (ta == T::e_circle && tb == T::e_circle) {
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), kIdentity,
                     static_cast<const b2CircleShape*>(&b), kIdentity);
  } else if (ta == T::e_polygon && tb == T::e_circle) {
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), kIdentity,
                              static_cast<const b2CircleShape*>(&b), kIdentity);
  } else if (ta == T::e_polygon && tb == T::e_polygon) {
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), kIdentity,
                      static_cast<const b2PolygonShape*>(&b), kIdentity);
  } else {
    return false;  // circle against polygon: the caller swaps the pair
  }
  return m.pointCount > 0;
}

}  // namespace

// An empty shape keeps its centre, so that the bounds of a hidden collider sit where it is.
ShapeGeometry ShapeGeometry::Box(Vec2 center, Vec2 axis, Vec2 half) {
  // Fields a kind does not use keep their defaults, because operator== compares them all and Sync
  // uses it to skip unchanged shapes.
  ShapeGeometry g;
  g.center = center;
  // The negated test also turns NaN extents into an empty shape.
  if (!(half.x > 0 && half.y > 0)) return g;
  g.kind = Kind::Box;
  g.axis = axis;
  g.half = half;
  return g;
}

ShapeGeometry ShapeGeometry::Circle(Vec2 center, float radius) {
  ShapeGeometry g;
  g.center = center;
  if (!(radius > 0)) return g;
  g.kind = Kind::Circle;
  g.radius = radius;
  return g;
}

ShapeGeometry ShapeGeometry::Capsule(Vec2 center, Vec2 axis, float halfLength, float radius) {
  // Circle makes its own check, so with no length and no radius the result is empty.
  if (!(halfLength > 0)) return Circle(center, radius);
  ShapeGeometry g;
  g.center = center;
  if (!(radius > 0)) return g;
  g.kind = Kind::Capsule;
  g.axis = axis;
  g.half = {halfLength, 0};
  g.radius = radius;
  return g;
}

Bounds2D ShapeGeometry::Aabb() const {
  Vec2 e;
  switch (kind) {
    case Kind::Box:
      // Each world axis collects the share of both half extents: axis (0.6, 0.8) with half (2, 1)
      // gives (2, 2.2).
      e = {std::abs(axis.x) * half.x + std::abs(axis.y) * half.y,
           std::abs(axis.y) * half.x + std::abs(axis.x) * half.y};
      break;
    case Kind::Circle:
      e = {radius, radius};
      break;
    case Kind::Capsule:
      e = {std::abs(axis.x) * half.x + radius, std::abs(axis.y) * half.x + radius};
      break;
    case Kind::Empty:
      break;
  }
  return {center - e, center + e};
}

bool ShapeGeometry::Contains(Vec2 p) const {
  const Vec2 d = p - center;
  switch (kind) {
    case Kind::Box:
      return std::abs(Dot(d, axis)) <= half.x && std::abs(Dot(d, Perp(axis))) <= half.y;
    case Kind::Circle:
      return Dot(d, d) <= radius * radius;
    case Kind::Capsule:
      // A capsule is every point within radius of its middle segment.
      return SegmentDistanceSquared(p, center - axis * half.x, center + axis * half.x) <= radius * radius;
    case Kind::Empty:
      return false;
  }
  return false;
}

bool ShapeGeometry::Overlaps(const ShapeGeometry& other) const {
  // Must come first: an empty shape has a null exact pointer, which the Box2D test below would
  // dereference.
  if (IsEmpty() || other.IsEmpty()) return false;
  if (kind == Kind::Circle && other.kind == Kind::Circle) {
    const Vec2 d = other.center - center;
    const float r = radius + other.radius;
    return Dot(d, d) <= r * r;
  }
  // Boxes are most of what a scene holds: test them without building Box2D shapes.
  if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
  if (kind == Kind::Box && other.kind == Kind::Circle) return BoxOverlapsCircle(*this, other);
  if (kind == Kind::Circle && other.kind == Kind::Box) return BoxOverlapsCircle(other, *this);
  const B2Form a(*this), b(other);
  // Only pairs with a capsule get this far.
  return b2TestOverlap(a.exact, 0, b.exact, 0, kIdentity, kIdentity);
}

bool ShapeGeometry::RayCast(Vec2 p1, Vec2 p2, ShapeRayHit& hit) const {
  if (IsEmpty()) return false;
  // Box2D reports no hit for a ray that starts inside a circle or polygon, so that case is
  // answered here. The normal faces back along the ray, or is zero when the ray has no length.
  if (Contains(p1)) {
    const Vec2 d = p2 - p1;
    const float len = d.Length();
    hit = {0, p1, len > 0 ? d * (-1.0f / len) : Vec2{}};
    return true;
  }
  const B2Form form(*this);
  b2RayCastInput in{B2(p1), B2(p2), 1.0f};
  // Starts above the largest fraction a hit can have, so a value still over 1 at the end means
  // nothing was met.
  b2RayCastOutput best{{0, 0}, 2.0f};
  auto consider = [&](const b2Shape& s) {
    b2RayCastOutput out;
    if (s.RayCast(&out, in, kIdentity, 0) && out.fraction < best.fraction) best = out;
  };
  if (kind == Kind::Capsule) {
    b2PolygonShape middle;
    // The capsule is cast as a full-height rectangle plus a circle at each end. The rectangle's
    // short sides lie inside those circles, so the smallest fraction is on the true outline.
    SetRectangle(middle, center, axis, {half.x, radius}, 0);
    consider(middle);
    for (float side : {-1.0f, 1.0f}) {
      b2CircleShape end;
      end.m_p = B2(center + axis * (half.x * side));
      end.m_radius = radius;
      consider(end);
    }
  } else {
    consider(*form.exact);
  }
  if (best.fraction > 1.0f) return false;
  hit = {best.fraction, p1 + (p2 - p1) * best.fraction, FromB2(best.normal)};
  return true;
}

bool ShapeGeometry::Penetration(const ShapeGeometry& other, ShapePenetration& out) const {
  if (IsEmpty() || other.IsEmpty()) return false;
  const B2Form a(*this), b(other);
  const b2Shape& sa = a.Solid();
  const b2Shape& sb = b.Solid();
  b2Manifold m;
  float sign = 1;
  bool hit = Collide(sa, sb, m);
  // Box2D takes this pair only with the polygon first. Swapping reverses the normal, which sign
  // turns back to point from this shape to the other.
  if (!hit && sa.GetType() == b2Shape::e_circle && sb.GetType() == b2Shape::e_polygon) {
    hit = Collide(sb, sa, m);
    sign = -1;
  }
  if (!hit) return false;
  const bool swapped = sign < 0;
  b2WorldManifold wm;
  // The radii must follow the order the shapes had in Collide, since the separations are measured
  // between the rounded surfaces.
  wm.Initialize(&m, kIdentity, swapped ? sb.m_radius : sa.m_radius, kIdentity,
                swapped ? sa.m_radius : sb.m_radius);
  float deepest = 0;
  // Separations are negative while overlapping: -0.1 and -0.3 give a depth of 0.3. Starting from 0
  // makes shapes that merely touch return false.
  for (int i = 0; i < m.pointCount; ++i) deepest = std::min(deepest, wm.separations[i]);
  if (deepest >= 0) return false;
  out.normal = FromB2(wm.normal) * sign;
  out.depth = -deepest;
  return true;
}

}  // namespace dh
