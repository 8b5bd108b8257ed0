#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dh {
class ParticleSystem;
class SortingGroup;
}  // namespace dh

class Machine_Kitchen_Hob;

/// A frying pan that steams while it stands on a hob whose burners are on.
class Prop_FryingPan : public dh::Component {
  DH_COMPONENT(Prop_FryingPan)
 public:
  bool isOverHob = false;
  bool hobIsOn = false;
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< the steam
  dh::Ref<dh::SortingGroup> mySortingGroup;
  dh::Ref<Machine_Kitchen_Hob> myHob;  ///< the hob it stands on

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Any hob's burners went on or off: the pan looks again at the hob it stands on.
  void ActivateBurners();

 private:
  void Steam(bool on);
  void LeaveHob();
  /// After a load: a hob that went with the old scene said no goodbye.
  void ForgetVanishedHob();

  dh::Ref<dh::GameObject> hobObject_;  // what it stands on, tagged "Hob", with or without a hob
  dh::SubscriptionId burnersOn_ = 0, burnersOff_ = 0, sceneLoaded_ = 0;
  bool subscribed_ = false;
};
