#pragma once
// The candidate finder: Box2D's dynamic AABB tree over the proxies' fat bounds. A proxy moving
// inside its fat bounds costs nothing here; only one that leaves them is re-inserted.
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <type_traits>

#include "engine/physics/Bounds2D.h"

namespace dh {

/// Box2D's dynamic tree, keyed by our proxy index.
class BroadPhase {
 public:
  int32_t Create(const Bounds2D& aabb, int32_t proxy);
  /// True when the proxy left its fat bounds and was re-inserted with new ones.
  bool Move(int32_t treeId, const Bounds2D& aabb, Vec2 displacement);
  /// The enlarged bounds the tree keeps for a proxy; they change only in Create and Move.
  Bounds2D FatBounds(int32_t treeId) const;
  void Destroy(int32_t treeId);
  int32_t ProxyOf(int32_t treeId) const;

  /// Calls f(proxy) for every proxy whose fat bounds overlap `aabb`.
  template <class F>
  void Query(const Bounds2D& aabb, F&& f) const;
  /// Calls f(proxy) for every proxy whose fat bounds the segment p1 -> p2 crosses.
  template <class F>
  void RayCast(Vec2 p1, Vec2 p2, F&& f) const;

 private:
  template <class F>
  struct QueryAdapter {
    const BroadPhase* self;
    F* f;
    bool QueryCallback(int32_t treeId) {
      (*f)(self->ProxyOf(treeId));
      return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int32_t treeId) {
      (*f)(self->ProxyOf(treeId));
      return input.maxFraction;
    }
  };
  // Fat bounds wider or taller than the shape by more than this (plus eight moves) are renewed.
  static constexpr float kTooMuchSlack = 10 * b2_aabbExtension;
  static b2AABB ToB2(const Bounds2D& b) { return {{b.min.x, b.min.y}, {b.max.x, b.max.y}}; }

  b2DynamicTree tree_;
};

template <class F>
void BroadPhase::Query(const Bounds2D& aabb, F&& f) const {
  QueryAdapter<std::remove_reference_t<F>> adapter{this, &f};
  tree_.Query(&adapter, ToB2(aabb));
}

template <class F>
void BroadPhase::RayCast(Vec2 p1, Vec2 p2, F&& f) const {
  QueryAdapter<std::remove_reference_t<F>> adapter{this, &f};
  b2RayCastInput input{{p1.x, p1.y}, {p2.x, p2.y}, 1.0f};
  tree_.RayCast(&adapter, input);
}

}  // namespace dh
