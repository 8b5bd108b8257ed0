#pragma once
// One of the drawer's six slot places, shared by all tabs: on each tab k it is the home of one doll
// (`tab01Doll` .. `tab07Doll`). It records per tab whether that doll is home, and when a tab is
// chosen it shows the chosen tab's doll and hides the others. Tab 7 is normally without a doll.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dolls/DollHooks.h"

namespace dh {
struct Sprite;
}
class Doll_Controller;

class UI_CharacterDrawer_Slot : public CharacterDrawerSlotPart {
  DH_COMPONENT(UI_CharacterDrawer_Slot)

  static constexpr int kShownTabs = 6;  ///< tabs 1 .. 6 can be chosen
  static constexpr int kTabs = 7;       ///< occupancy is kept for tabs 1 .. 7

  int slotID = 0;
  dh::Vec3 dollPosition;
  bool isOccupiedOnTab01 = false, isOccupiedOnTab02 = false, isOccupiedOnTab03 = false,
       isOccupiedOnTab04 = false, isOccupiedOnTab05 = false, isOccupiedOnTab06 = false,
       isOccupiedOnTab07 = false;
  bool isLockedOnTab01 = false, isLockedOnTab02 = false, isLockedOnTab03 = false, isLockedOnTab04 = false,
       isLockedOnTab05 = false, isLockedOnTab06 = false, isLockedOnTab07 = false;
  std::shared_ptr<const dh::Sprite> tab01Sprite, tab02Sprite, tab03Sprite, tab04Sprite, tab05Sprite,
      tab06Sprite, tab07Sprite;
  dh::Ref<Doll_Controller> tab01Doll, tab02Doll, tab03Doll, tab04Doll, tab05Doll, tab06Doll, tab07Doll;

  void Reflect(dh::Reflector& r) override;

  /// Tab `tabNumber` is chosen: its doll is shown if it is home, the other resting dolls hidden.
  void ChangeTab(int tabNumber);
  /// Marks the doll of tab `newTabNumber` as the one whose tab is shown, and the other five not.
  void UpdateActiveSlots(int newTabNumber);
  /// Hides every doll resting here whose tab is not locked.
  void ResetDollsInSlots();
  /// Records whether the home doll of tab `thisDollsTabNumber` (1 .. 7) is in the drawer.
  void UpdateDollOccupancy(bool x, int thisDollsTabNumber) override;

  /// Whether the doll of tab `tabNumber` is home (false for a number outside 1 .. 7).
  bool IsOccupiedOnTab(int tabNumber) const;
  /// Whether the doll of tab `tabNumber` stays shown when tabs change (false outside 1 .. 7).
  bool IsLockedOnTab(int tabNumber) const;
  /// The home doll of tab `tabNumber`, or null.
  Doll_Controller* DollOfTab(int tabNumber) const;

 private:
  std::array<bool*, kTabs> Occupied();
  std::array<const bool*, kTabs> Locked() const;
  std::array<const dh::Ref<Doll_Controller>*, kTabs> Dolls() const;
  Doll_Controller* RestingDollOfTab(int tabNumber) const;
};
