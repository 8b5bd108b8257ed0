#pragma once
// Position, rotation about the view axis and scale of a scene object, local to its parent.
// World values are derived through the parent chain and cached until something above changes;
// every change also bumps a version that systems (physics) compare to skip unchanged objects.
// Reading a position first applies what the object and its ancestors owe, changing the pose first
// applies what the object and everything below it owes (Deferred.h).
#include <cstdint>

#include "engine/core/Math.h"

namespace dh {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 LocalPosition() const;
  float LocalRotation() const { return localRotation_; }  ///< degrees, counter-clockwise
  Vec3 LocalScale() const { return localScale_; }
  /// Scaled to nothing in x or y: neither this object nor anything below it covers a pixel.
  static bool IsFlat(Vec3 scale) { return scale.x == 0 || scale.y == 0; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;
  float Rotation() const;   ///< world rotation in degrees
  Vec3 LossyScale() const;  ///< product of the scales up the chain
  void SetPosition(Vec3 p);
  void SetRotation(float degrees);
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  /// Maps a point given in this object's local space to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// Grows whenever this object's world pose may have changed (its own or an ancestor's change).
  uint32_t Version() const { return version_; }
  GameObject& Owner() const { return *owner_; }

 private:
  friend class GameObject;
  friend class World;
  void Invalidate();  // this object and its descendants
  void ApplyOwedAbove() const;
  void ApplyOwedBelow();
  void UpdateCache() const;

  GameObject* owner_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint32_t version_ = 0;
  mutable bool cacheValid_ = false;
  mutable Vec3 worldPosition_;
  mutable float worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace dh
