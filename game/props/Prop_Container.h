#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
class Collider2D;
}  // namespace dh

/// A basket or box that takes up to ten props dropped into it and lays them out in fixed slots,
/// filled from the first up and emptied from the top down: only the top prop can be touched.
class Prop_Container : public dh::Component {
  DH_COMPONENT(Prop_Container)
 public:
  static constexpr int kSlots = 10;

  bool isTrolley = false;  ///< the basket of a trolley; nothing reads it
  bool containerIsFull = false;
  int slotsFilled = 0;
  dh::Ref<dh::GameObject> firstProp, secondProp, thirdProp, fourthProp, fifthProp;
  dh::Ref<dh::GameObject> sixthProp, seventhProp, eightProp, ninthProp, tenthProp;
  dh::Ref<dh::BoxCollider2D> myBoxCollider2D;  ///< the drop box, found on creation
  dh::Ref<dh::Collider2D> myPropMask;          ///< on while full, so nothing settles on the heap

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Puts a released prop into the next slot, unless the container is full, the prop is a
  /// container or shopping bag itself, or it already lies here.
  void AddProp(dh::GameObject* GObeingAdded);
  /// Takes a picked-up prop out. The top prop leaves its slot; a prop below it (which cannot
  /// normally be touched) leaves too and the props above it move down a slot, so that no slot
  /// keeps a prop that lies elsewhere.
  void RemoveProp(dh::GameObject* GObeingRemoved);

  /// The prop in slot `n` (1 to 10), or null.
  dh::GameObject* PropInSlot(int n) const;
  /// Whether `prop` lies in one of the slots.
  bool Holds(const dh::GameObject& prop) const;

 private:
  void Place(dh::GameObject& prop, int n);
  void SetFull(bool full);
};
