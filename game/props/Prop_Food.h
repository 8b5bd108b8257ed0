#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dolls/DollHooks.h"

class Prop_Controller;

/// Food a doll eats when it is let go against the doll's mouth: the food vanishes (staying listed),
/// the mouth plays its eating effect and the head looks pleased; medicine cures a sick doll.
/// The component lies two levels below the prop object.
class Prop_Food : public dh::Component, public MouthFood {
  DH_COMPONENT(Prop_Food)
 public:
  bool isMedication = false;
  bool isOverMouth = false;
  dh::Ref<Prop_Controller> myPropController;
  dh::Ref<dh::GameObject> dollReference;  ///< the mouth last touched

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// The mouth tells the food it touches it (true) or no longer does.
  void OverMouth(bool overMouthBool, dh::Collider2D* otherCollider) override;
  /// After the prop's release: eaten when over a mouth.
  virtual void OnTouchEnded();

 private:
  dh::GameObject* PropObject() const;
};
