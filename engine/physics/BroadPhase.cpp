#include "engine/physics/BroadPhase.h"

#include <cmath>

namespace dh {

int32_t BroadPhase::Create(const Bounds2D& aabb, int32_t proxy) {
  return tree_.CreateProxy(ToB2(aabb), reinterpret_cast<void*>(static_cast<intptr_t>(proxy)));
}

// Box2D's tree also re-inserts a proxy whose fat bounds are larger than its latest move calls
// for, which for a falling prop means every step once it is fast. Fat bounds only have to hold
// the shape, so they are kept until the shape leaves them or they are far too large.
bool BroadPhase::Move(int32_t treeId, const Bounds2D& aabb, Vec2 displacement) {
  const b2AABB& fat = tree_.GetFatAABB(treeId);
  const b2AABB box = ToB2(aabb);
  if (fat.Contains(box)) {
    const float slackX = kTooMuchSlack + 32 * std::abs(displacement.x);
    const float slackY = kTooMuchSlack + 32 * std::abs(displacement.y);
    const b2Vec2 fatSize = fat.upperBound - fat.lowerBound, size = box.upperBound - box.lowerBound;
    if (fatSize.x <= size.x + slackX && fatSize.y <= size.y + slackY) return false;
  }
  return tree_.MoveProxy(treeId, box, {4 * displacement.x, 4 * displacement.y});
}

Bounds2D BroadPhase::FatBounds(int32_t treeId) const {
  const b2AABB& fat = tree_.GetFatAABB(treeId);
  return {{fat.lowerBound.x, fat.lowerBound.y}, {fat.upperBound.x, fat.upperBound.y}};
}

void BroadPhase::Destroy(int32_t treeId) {
  tree_.DestroyProxy(treeId);
}

int32_t BroadPhase::ProxyOf(int32_t treeId) const {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(tree_.GetUserData(treeId)));
}

}  // namespace dh
