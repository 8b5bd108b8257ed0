#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dh {
class Button;
class Image;
struct Sprite;
}  // namespace dh

/// The bonus-level button of the run-wide interface: from a main scene it leads to the bonus level,
/// from the bonus level back to the ground floor. It shows the curtain for three seconds and refuses
/// presses meanwhile; its picture and the drawer button follow the scene shown (the drawer button
/// is hidden for the whole stay on the bonus level, however the player came or left).
class UI_BonusLevelButton : public dh::Component {
  DH_COMPONENT(UI_BonusLevelButton)

  static constexpr int kBonusLevel = 4;
  static constexpr int kGroundFloor = 1;
  static constexpr float kCurtainTime = 3;  ///< seconds the curtain shows and presses are refused

  dh::Ref<dh::Button> myButton;
  dh::Ref<dh::Image> myImage;
  std::shared_ptr<const dh::Sprite> bonusLevelSprite;  ///< shown while a main scene is shown
  std::shared_ptr<const dh::Sprite> backButtonSprite;  ///< shown on the bonus level

  void Reflect(dh::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  void TriggerSceneChange();

 private:
  dh::Routine ChangeThenLiftCurtain();
  void OnSceneLoaded(int buildIndex);
  void ShowStay(bool onBonusLevel);
  void SetInteractable(bool on);

  dh::SubscriptionId sceneLoadedSubscription_ = 0;
  bool subscribed_ = false;
  int sceneShown_ = -1;
};
