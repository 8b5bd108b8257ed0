#pragma once

namespace dh {
class GameObject;
}

/// A hat, headband or wig: worn on a doll's head, turned for a lying doll, hides a wig accessory
/// while in a paw. The prop's pick-up and release call it.
class Headwear {
 public:
  virtual ~Headwear() = default;
  virtual void TuckDollEars(bool tuckThem) = 0;
  virtual void SetOnWigStand(bool onStand) = 0;
  virtual bool IsRotated() const = 0;
  virtual void ClearRotated() = 0;
  /// 0 when the doll lies facing left, 1 when right.
  virtual int HatDirection() const = 0;
  /// The wig has an accessory picture that is hidden while it is held in a paw.
  virtual bool HidesWigAccessory() const = 0;
  virtual void HideWigAccessory(bool hide) = 0;
  virtual void CheckIfDollShouldWearHat(dh::GameObject* objectOnHead, bool overDollsHead) = 0;
};
