#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Collider2D;
}

class Doll_Controller;

/// The doll's floor sensor: tells the doll which floor its feet have reached.
class Doll_Foot : public dh::Component {
  DH_COMPONENT(Doll_Foot)
 public:
  dh::Vec3 floorColliderVector;  ///< world position of the floor trigger last touched
  dh::Ref<Doll_Controller> dollParent;
  int level = 0;  ///< level of the floor last touched; 0 once the foot has left every floor
  int x = 0;      ///< collidesWith of the floor last touched
  int counter = 0;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerStay2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

 private:
  /// A floor trigger the foot is inside, with the level and mask it gave when the foot met it.
  struct FloorContact {
    dh::Ref<dh::Collider2D> collider;
    int level = 0;
    int x = 0;
  };
  void TellDollAboutFloor(const FloorContact& floor);
  void ForgetFloor(const dh::Collider2D& floor);

  // Floor triggers may overlap where floor pieces meet. Leaving one of them while the foot still
  // stands in another must not leave the doll believing it is in mid-air: released, it would fall
  // through the floor it stands in (no new contact begins there) and be lost below the scene.
  std::vector<FloorContact> floorsTouched_;
};
