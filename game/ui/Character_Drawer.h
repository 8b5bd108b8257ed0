#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/input/InputHooks.h"

namespace dh {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace dh

/// The character drawer below the scene: its six tabs appear when the drawer opens (showing tab 1)
/// and go when it closes. It rides on the run-wide camera, so it and its dolls outlive scene loads.
class Character_Drawer : public dh::Component, public CharacterDrawerToggle {
  DH_COMPONENT(Character_Drawer)

  static constexpr int kTabs = 6;

  bool isOpen = false;  ///< the tabs are shown
  dh::Ref<dh::SpriteRenderer> Tab01, Tab02, Tab03, Tab04, Tab05, Tab06;
  dh::Ref<dh::BoxCollider2D> TabCollider01, TabCollider02, TabCollider03, TabCollider04, TabCollider05,
      TabCollider06;

  void Reflect(dh::Reflector& r) override;

  /// Shows the tabs, tab 1 active, when the drawer is closed; hides them when it is open.
  void ActivateCharacterDrawer() override;
  /// Hides the tabs if they are shown; never opens (the camera closes the drawer before a load).
  void CloseCharacterDrawer() override;

 private:
  void ShowTabs(bool shown);
};
