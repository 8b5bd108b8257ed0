#include "engine/physics/BroadPhase.h"

namespace dh {

int32_t BroadPhase::Create(const Bounds2D& aabb, int32_t proxy) {
  return tree_.CreateProxy(ToB2(aabb), reinterpret_cast<void*>(static_cast<intptr_t>(proxy)));
}

bool BroadPhase::Move(int32_t treeId, const Bounds2D& aabb, Vec2 displacement) {
  return tree_.MoveProxy(treeId, ToB2(aabb), {displacement.x, displacement.y});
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
