#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/dolls/DollHooks.h"
#include "game/input/InputHooks.h"

namespace dh {
class AudioSource;
class SpriteRenderer;
struct Sprite;
}  // namespace dh
class UI_CharacterDrawer_Slot;

/// One tab of the character drawer. Tapping it makes it the tab shown: it comes to the front, the
/// drawer's panel takes its background, and the six slots show this tab's dolls that are home.
class UI_CharacterDrawer_Tab : public CharacterDrawerTabPart, public DrawerTabHook {
  DH_COMPONENT(UI_CharacterDrawer_Tab)

  static constexpr int kActiveOrder = 0;
  static constexpr int kInactiveOrder = -6;  ///< drawn behind the active tab

  /// Raised when a tab becomes the one shown: every enabled tab steps back first.
  inline static dh::PerRun<dh::Event<>> ChangeTabEvent;

  int tabNumber = 0;  ///< 1 .. 6
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::AudioSource> myAudioSource;
  std::shared_ptr<const dh::Sprite> backgroundSprite;    ///< this tab's panel background
  dh::Ref<dh::SpriteRenderer> backgroundSpriteRenderer;  ///< the drawer's panel, shared by all tabs
  bool isActiveTab = false;                              ///< the tab shown; scene data names the first one
  dh::Ref<UI_CharacterDrawer_Slot> Slot01, Slot02, Slot03, Slot04, Slot05, Slot06;

  void Reflect(dh::Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// A tap chose the tab: it becomes the one shown, with its sound.
  void ShowPanel() override;
  /// The drawer opens: tab 1 becomes the one shown, silently; any other tab only stops being it.
  void OpenCD();
  void HidePanel();
  /// Shows this tab's dolls in the six slots and hides the others.
  void UpdateSlots();
  /// Sparkles: a doll of this tab has just arrived home while another tab is shown.
  void AnimateTab() override;
  int TabNumber() const override { return tabNumber; }

 private:
  void MakeActive(bool withSound);

  dh::SubscriptionId changeTabSubscription_ = 0;
  bool subscribed_ = false;
};
