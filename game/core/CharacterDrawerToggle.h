#pragma once

/// The character drawer's tabs, which the camera closes together with the drawer before a scene
/// change. The drawer component among the camera's children implements it.
class CharacterDrawerToggle {
 public:
  virtual ~CharacterDrawerToggle() = default;
  /// Shows the tabs when they are hidden and hides them when they are shown.
  virtual void ActivateCharacterDrawer() = 0;
};
