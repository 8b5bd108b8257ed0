#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
class Collider2D;
}  // namespace dh

/// The washing machine's drum: takes up to five props, which stay loose props laid out in the
/// drum, and washes the costumes among them when its wash cycle ends. The contents outlive scene
/// loads in the play state, which every new drum takes over.
class MACHINE_Container : public dh::Component {
  DH_COMPONENT(MACHINE_Container)
 public:
  static constexpr int kSlots = 5;

  bool isTrolley = false;  ///< nothing reads it
  bool containerIsFull = false;
  int slotsFilled = 0;
  dh::Ref<dh::GameObject> firstProp, secondProp, thirdProp, fourthProp, fifthProp;
  dh::Ref<dh::BoxCollider2D> myBoxCollider2D;  ///< the drop box, found on creation
  dh::Ref<dh::Collider2D> myPropMask;          ///< nothing uses it

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// Lays a released prop in the next slot, unless the drum is full, the prop is a container, or it
  /// lies here already.
  void AddProp(dh::GameObject* GObeingAdded);
  /// Takes a picked-up prop out; the props above it move down a slot.
  void RemoveProp(dh::GameObject* GObeingRemoved);
  /// Washes every costume in the drum, slot by slot (bound to the end of the wash cycle).
  void WashProps();

  dh::GameObject* PropInSlot(int n) const;
  bool Holds(const dh::GameObject& prop) const;

 private:
  void Place(dh::GameObject& prop, int n);
  /// Copies the slots and the count into the play state, which keeps them across loads.
  void Remember() const;
  void TakeOverPlayState();
};
