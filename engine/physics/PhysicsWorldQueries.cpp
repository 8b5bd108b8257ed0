// Point and ray queries. They see every collider in physics at its current pose: pending moves
// are synced first (which the next step then also treats as moves).
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace dh {

namespace {
// Raycast clips its distance to this, so even an infinite distance gives a finite end point.
constexpr float kLongestRay = 1e5f;  // world units; scenes are a few hundred wide
}  // namespace

// The range test must come before the shift: shifting a 32-bit value by a negative count or by 32
// and more is undefined. Layer 3 passes a mask of 0x8, while a layer outside 0..31 matches no
// mask.
bool PhysicsWorld::MatchesMask(int32_t proxy, uint32_t layerMask) const {
  const Collider2D& c = *proxies_[proxy].collider;
  const int layer = c.gameObject().layer;
  return c.IsAlive() && layer >= 0 && layer <= 31 && ((layerMask >> layer) & 1u);
}

// Nearest the camera first: lowest world z, then the later-created object, then the collider
// added to physics later.
void PhysicsWorld::SortNearestFirst(std::vector<int32_t>& found) const {
  struct Key {
    float z;
    uint64_t creation;
    uint64_t serial;
    int32_t proxy;
  };
  std::vector<Key> keys;
  keys.reserve(found.size());
  for (int32_t id : found) {
    const Proxy& p = proxies_[id];
    keys.push_back({p.transform->Position().z, p.collider->gameObject().CreationIndex(), p.serial, id});
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.z != b.z) return a.z < b.z;
    if (a.creation != b.creation) return a.creation > b.creation;
    // Colliders of one object tie on the creation index, so the serial decides between them.
    return a.serial > b.serial;
  });
  for (std::size_t i = 0; i < keys.size(); ++i) found[i] = keys[i].proxy;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 p, uint32_t layerMask) {
  Sync();
  std::vector<int32_t> found;
  // The query box has no size. The broad phase only proposes candidates by their bounds; Contains
  // decides on the shape itself.
  broadPhase_.Query({p, p}, [&](int32_t id) {
    if (MatchesMask(id, layerMask) && proxies_[id].shape.Contains(p)) found.push_back(id);
  });
  SortNearestFirst(found);
  std::vector<Collider2D*> colliders;
  colliders.reserve(found.size());
  for (int32_t id : found) colliders.push_back(proxies_[id].collider);
  return colliders;
}

Collider2D* PhysicsWorld::Pick(Vec2 p, uint32_t layerMask) {
  std::vector<Collider2D*> found = OverlapPointAll(p, layerMask);
  return found.empty() ? nullptr : found.front();
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  const float length = direction.Length();
  // Written as negated comparisons so that NaN lands here too. Without a usable ray this is a
  // point query: the normal keeps its default and the distance is 0. Pick syncs by itself, so Sync
  // can wait until after this branch.
  if (!(length > 0) || !(distance > 0)) {
    RaycastHit2D hit;
    hit.collider = Pick(origin, layerMask);
    hit.point = origin;
    return hit;
  }
  Sync();
  const float reach = std::min(distance, kLongestRay);
  // Dividing by the length means the direction need not be a unit vector: (3, 4) with a reach of
  // 10 ends at origin + (6, 8).
  const Vec2 end = origin + direction * (reach / length);
  struct Found {
    int32_t proxy;
    ShapeRayHit hit;
  };
  std::vector<Found> hits;
  broadPhase_.RayCast(origin, end, [&](int32_t id) {
    ShapeRayHit h;
    if (MatchesMask(id, layerMask) && proxies_[id].shape.RayCast(origin, end, h)) hits.push_back({id, h});
  });
  if (hits.empty()) return {};
  float nearest = hits.front().hit.fraction;
  for (const Found& f : hits) nearest = std::min(nearest, f.hit.fraction);
  // Exact comparison works because nearest is a copy of one of these fractions. Ties are real: a
  // ray starting inside several stacked colliders meets them all at fraction 0.
  std::vector<int32_t> tied;
  for (const Found& f : hits)
    if (f.hit.fraction == nearest) tied.push_back(f.proxy);
  SortNearestFirst(tied);
  const Found& best = *std::find_if(hits.begin(), hits.end(), [&](const Found& f) {
    return f.proxy == tied.front() && f.hit.fraction == nearest;
  });
  // Fractions are relative to the clipped ray, hence reach and not distance.
  return {proxies_[best.proxy].collider, best.hit.point, best.hit.normal, best.hit.fraction * reach};
}

// Looks the pairs up among the recorded contacts, without syncing poses or testing shapes. A body
// or collider unknown to physics has index -1 and touches nothing.
bool PhysicsWorld::IsTouching(const Rigidbody2D& body, const Collider2D& other) const {
  if (body.slot_ < 0 || other.proxy_ < 0) return false;
  const std::vector<int32_t>& own = bodies_[body.slot_].proxies;
  return std::any_of(own.begin(), own.end(),
                     [&](int32_t proxy) { return contacts_.Find(proxy, other.proxy_) >= 0; });
}

}  // namespace dh
