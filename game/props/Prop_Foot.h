#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class BoxCollider2D;
class Collider2D;
}  // namespace dh

class Prop_Controller;

/// The floor sensor along a prop's bottom edge: tells the prop which surface it has reached.
class Prop_Foot : public dh::Component {
  DH_COMPONENT(Prop_Foot)
 public:
  dh::Vec3 floorColliderVector;  ///< position of the surface last met
  dh::Ref<Prop_Controller> propParent;
  int level = 0;  ///< floor level of the last surface; 30 once the sensor has left one
  int x = 0;      ///< FloorCollidesWith of the last surface
  dh::Ref<dh::BoxCollider2D> mycollider;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerStay2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

 private:
  /// A layer-9 or layer-10 surface that this prop may stand on (shop counters carry only goods not
  /// yet paid for).
  bool Accepts(const dh::GameObject& surface) const;
  /// Takes the surface's level and carrying rule and tells the prop, which settles if it may.
  void Meet(const dh::GameObject& surface);
  bool CarriedByUnpurchasedProp() const;
};
