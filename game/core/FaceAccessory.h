#pragma once

namespace dh {
class GameObject;
}

/// Glasses or a beard worn on a doll's face; the prop's pick-up and release call it.
class FaceAccessory {
 public:
  virtual ~FaceAccessory() = default;
  virtual bool IsRotated() const = 0;
  virtual void ClearRotated() = 0;
  /// 0 when the doll lies facing left, 1 when right.
  virtual int AccessoryDirection() const = 0;
  virtual void CheckIfDollShouldWearAccessory(dh::GameObject* objectOnHead, bool overDollsHead) = 0;
};
