#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Doll_Controller;

/// The doll's floor sensor: tells the doll which floor its feet have reached.
class Doll_Foot : public dh::Component {
  DH_COMPONENT(Doll_Foot)
 public:
  dh::Vec3 floorColliderVector;  ///< world position of the floor trigger last touched
  dh::Ref<Doll_Controller> dollParent;
  int level = 0;  ///< level of the floor last touched; 0 once the foot has left it
  int x = 0;      ///< collidesWith of the floor last touched
  int counter = 0;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;
};
