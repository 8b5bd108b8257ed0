#pragma once

namespace dh {
class GameObject;
}

/// A doll's paw as a holder of one prop: whether it is free, which side it is, and what it is told
/// when it takes or lets go of a prop.
class PropPaw {
 public:
  virtual ~PropPaw() = default;
  virtual bool CurrentlyHoldingProp() const = 0;
  /// 0 for the right paw, 1 for the left.
  virtual int ThisArm() const = 0;
  virtual void UpdateHoldingStatus(bool isHoldingProp) = 0;
  /// The paw now holds an item the doll has not paid for yet.
  virtual void MarkPropUnpurchased() = 0;
  virtual void SetItemBeingHeld(dh::GameObject* prop) = 0;
  virtual void BendArm(bool hasBeenBent) = 0;
};
