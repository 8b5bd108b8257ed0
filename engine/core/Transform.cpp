/*
 * Keeps a local pose and derives the world pose from it on demand. Setters store the local value
 * and invalidate the whole subtree; reads then rebuild the cache, going up through the parents as
 * far as their caches are stale.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace dh {

void Transform::ApplyOwedAbove() const {
  owner_->ApplyDeferredChanges();
}

void Transform::ApplyOwedBelow() {
  owner_->ApplyDeferredChangesBelow();
}

Vec3 Transform::LocalPosition() const {
  ApplyOwedAbove();
  return localPosition_;
}

void Transform::SetLocalPosition(Vec3 p) {
  ApplyOwedBelow();
  localPosition_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
  ApplyOwedBelow();
  localRotation_ = degrees;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
  ApplyOwedBelow();
  const bool wasFlat = IsFlat(localScale_);
  localScale_ = s;
  Invalidate();
  // Only a crossing is reported: x going from 1 to 0 is, y following it to 0 is not.
  if (IsFlat(s) != wasFlat) owner_->FlatnessChanged();
}

// Descends even where the cache is already stale, because each change must still raise the
// versions below.
void Transform::Invalidate() {
  ++version_;
  cacheValid_ = false;
  for (GameObject* child : owner_->Children()) child->transform.Invalidate();
}

void Transform::UpdateCache() const {
  if (cacheValid_) return;
  GameObject* parent = owner_->Parent();
  if (!parent) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  } else {
    const Transform& p = parent->transform;
    worldPosition_ = p.TransformPoint(localPosition_);
    // Angles are summed without wrapping: 350 under a parent at 20 gives 370.
    worldRotation_ = p.Rotation() + localRotation_;
    worldScale_ = Vec3::Scale(p.LossyScale(), localScale_);
  }
  cacheValid_ = true;
}

Vec3 Transform::Position() const {
  ApplyOwedAbove();
  UpdateCache();
  return worldPosition_;
}

float Transform::Rotation() const {
  UpdateCache();
  return worldRotation_;
}

Vec3 Transform::LossyScale() const {
  UpdateCache();
  return worldScale_;
}

// Scales, turns, then shifts; z is never turned. With position (10, 0), rotation 90 and scale 2,
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  ApplyOwedAbove();
  UpdateCache();
  Vec2 scaled{local.x * worldScale_.x, local.y * worldScale_.y};
  Vec2 turned = Rotate(scaled, worldRotation_);
  return {worldPosition_.x + turned.x, worldPosition_.y + turned.y,
          worldPosition_.z + local.z * worldScale_.z};
}

static float SafeDivide(float v, float s) {
  return s == 0 ? 0 : v / s;
}

// Undoes TransformPoint in reverse order. An axis scaled to 0 has lost its coordinate, and 0 is
// returned for it instead of an infinity.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  ApplyOwedAbove();
  UpdateCache();
  Vec2 turned = Rotate(Vec2{world.x - worldPosition_.x, world.y - worldPosition_.y}, -worldRotation_);
  return {SafeDivide(turned.x, worldScale_.x), SafeDivide(turned.y, worldScale_.y),
          SafeDivide(world.z - worldPosition_.z, worldScale_.z)};
}

void Transform::SetPosition(Vec3 p) {
  GameObject* parent = owner_->Parent();
  SetLocalPosition(parent ? parent->transform.InverseTransformPoint(p) : p);
}

void Transform::SetRotation(float degrees) {
  GameObject* parent = owner_->Parent();
  // Under a parent turned by 30, asking for 90 stores 60.
  SetLocalRotation(parent ? degrees - parent->transform.Rotation() : degrees);
}

}  // namespace dh
