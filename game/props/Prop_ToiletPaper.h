#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/ToiletRollHolderPlace.h"

/// A sheet of toilet paper hanging from its holder; pulling it off brings the holder's next sheet.
class Prop_ToiletPaper : public dh::Component {
  DH_COMPONENT(Prop_ToiletPaper)
 public:
  bool inHolder = true;
  dh::Ref<dh::Component> myToiletRollHolder;  ///< the holder it hangs from (an ENV_ToiletRollHolder)
  toiletRollHolder positionOfHolder = toiletRollHolder::upstairsLeft;

  void Reflect(dh::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Its pick-up: a sheet still hanging from a holder that has more brings the next one.
  void OnSelect();

 private:
  /// After a load, the holder of its place is the one of the new scene.
  void FindHolderAgain();

  dh::SubscriptionId sceneLoaded_ = 0;
  bool subscribed_ = false;
};
