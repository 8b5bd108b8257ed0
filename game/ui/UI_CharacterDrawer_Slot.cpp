/*
 * Keeps the per-tab flags and dolls of one slot place and switches the dolls' visibility when a
 * tab is chosen. ChangeTab marks the chosen tab's doll as active, hides the unlocked dolls resting
 * here, then shows the chosen one if it is home. Tabs count from 1 and the arrays from 0, so tab k
 * is element k - 1.
 */
#include "game/ui/UI_CharacterDrawer_Slot.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/dolls/Doll_Controller.h"

void UI_CharacterDrawer_Slot::Reflect(dh::Reflector& r) {
  r.field("slotID", slotID);
  r.field("dollPosition", dollPosition);
  r.field("isOccupiedOnTab01", isOccupiedOnTab01);
  r.field("isOccupiedOnTab02", isOccupiedOnTab02);
  r.field("isOccupiedOnTab03", isOccupiedOnTab03);
  r.field("isOccupiedOnTab04", isOccupiedOnTab04);
  r.field("isOccupiedOnTab05", isOccupiedOnTab05);
  r.field("isOccupiedOnTab06", isOccupiedOnTab06);
  r.field("isOccupiedOnTab07", isOccupiedOnTab07);
  r.field("isLockedOnTab01", isLockedOnTab01);
  r.field("isLockedOnTab02", isLockedOnTab02);
  r.field("isLockedOnTab03", isLockedOnTab03);
  r.field("isLockedOnTab04", isLockedOnTab04);
  r.field("isLockedOnTab05", isLockedOnTab05);
  r.field("isLockedOnTab06", isLockedOnTab06);
  r.field("isLockedOnTab07", isLockedOnTab07);
  r.field("tab01Sprite", tab01Sprite);
  r.field("tab02Sprite", tab02Sprite);
  r.field("tab03Sprite", tab03Sprite);
  r.field("tab04Sprite", tab04Sprite);
  r.field("tab05Sprite", tab05Sprite);
  r.field("tab06Sprite", tab06Sprite);
  r.field("tab07Sprite", tab07Sprite);
  r.field("tab01Doll", tab01Doll);
  r.field("tab02Doll", tab02Doll);
  r.field("tab03Doll", tab03Doll);
  r.field("tab04Doll", tab04Doll);
  r.field("tab05Doll", tab05Doll);
  r.field("tab06Doll", tab06Doll);
  r.field("tab07Doll", tab07Doll);
  r.method("ChangeTab", &UI_CharacterDrawer_Slot::ChangeTab);
  r.method("UpdateActiveSlots", &UI_CharacterDrawer_Slot::UpdateActiveSlots);
  r.method("ResetDollsInSlots", &UI_CharacterDrawer_Slot::ResetDollsInSlots);
}

// Hiding must come before showing, or the reset would hide the chosen doll again unless its tab is
// locked. With unlocked dolls home on tabs 1 and 3 and tab 3 chosen, both are hidden and then tab
// 3's is shown. A number outside 1 .. 6 still hides the unlocked dolls, but logs two errors, one
// here and one in UpdateActiveSlots, and shows none.
void UI_CharacterDrawer_Slot::ChangeTab(int tabNumber) {
  UpdateActiveSlots(tabNumber);
  ResetDollsInSlots();
  if (tabNumber < 1 || tabNumber > kShownTabs) {
    world().GetLog().Write("Error in UI_CharacterDrawer_Slot");
    return;
  }
  if (!IsOccupiedOnTab(tabNumber)) return;
  if (Doll_Controller* doll = RestingDollOfTab(tabNumber)) doll->DollHiddenInCD(false);
}

// Tab 7's doll is never marked: no tab shows it.
void UI_CharacterDrawer_Slot::UpdateActiveSlots(int newTabNumber) {
  if (newTabNumber < 1 || newTabNumber > kShownTabs) {
    world().GetLog().Write("ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateActiveSlots()");
    return;
  }
  // For newTabNumber 2, tab 2's doll gets true and the others false. A doll listed on two tabs
  // keeps the value written for the higher one.
  for (int tab = 1; tab <= kShownTabs; ++tab)
    if (Doll_Controller* doll = DollOfTab(tab)) doll->myCDSlotActive = tab == newTabNumber;
}

void UI_CharacterDrawer_Slot::ResetDollsInSlots() {
  const auto locked = Locked();
  // Runs to tab 7, unlike the marking above, so a doll listed there is hidden too if it rests
  // here, is marked home and is not locked.
  for (int tab = 1; tab <= kTabs; ++tab)
    if (!*locked[tab - 1] && IsOccupiedOnTab(tab))
      if (Doll_Controller* doll = RestingDollOfTab(tab)) doll->DollHiddenInCD(true);
}

// Only the flag changes; no doll is shown or hidden until ChangeTab or ResetDollsInSlots next
// reads it.
void UI_CharacterDrawer_Slot::UpdateDollOccupancy(bool x, int thisDollsTabNumber) {
  if (thisDollsTabNumber < 1 || thisDollsTabNumber > kTabs) {
    world().GetLog().Write("ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateDollOccupancy()");
    return;
  }
  *Occupied()[thisDollsTabNumber - 1] = x;
}

bool UI_CharacterDrawer_Slot::IsOccupiedOnTab(int tabNumber) const {
  if (tabNumber < 1 || tabNumber > kTabs) return false;
  const bool occupied[] = {isOccupiedOnTab01, isOccupiedOnTab02, isOccupiedOnTab03, isOccupiedOnTab04,
                           isOccupiedOnTab05, isOccupiedOnTab06, isOccupiedOnTab07};
  return occupied[tabNumber - 1];
}

bool UI_CharacterDrawer_Slot::IsLockedOnTab(int tabNumber) const {
  if (tabNumber < 1 || tabNumber > kTabs) return false;
  return *Locked()[tabNumber - 1];
}

// Null stands both for a number outside 1 .. 7 and for a tab whose reference is empty.
Doll_Controller* UI_CharacterDrawer_Slot::DollOfTab(int tabNumber) const {
  if (tabNumber < 1 || tabNumber > kTabs) return nullptr;
  return Dolls()[tabNumber - 1]->Get();
}

// Only a doll lying in this slot is moved: one still in flight, held by a finger or out in the
// scene is not this slot's to place (its own routine or release decides where it goes), and a doll
// listed here whose home is another slot would otherwise be drawn in two places.
Doll_Controller* UI_CharacterDrawer_Slot::RestingDollOfTab(int tabNumber) const {
  Doll_Controller* doll = DollOfTab(tabNumber);
  // These tests ask the doll itself and not the occupancy flag, so a flag that still says home
  // cannot show or hide a doll whose parent is another object.
  if (!doll || doll->isSelected || doll->gameObject().Parent() != &gameObject()) return nullptr;
  return doll;
}

// The pointers lead to the reflected fields themselves, so a write through them changes what scene
// data sees. They must stay in tab order and must not outlive this component.
std::array<bool*, UI_CharacterDrawer_Slot::kTabs> UI_CharacterDrawer_Slot::Occupied() {
  return {&isOccupiedOnTab01, &isOccupiedOnTab02, &isOccupiedOnTab03, &isOccupiedOnTab04,
          &isOccupiedOnTab05, &isOccupiedOnTab06, &isOccupiedOnTab07};
}

std::array<const bool*, UI_CharacterDrawer_Slot::kTabs> UI_CharacterDrawer_Slot::Locked() const {
  return {&isLockedOnTab01, &isLockedOnTab02, &isLockedOnTab03, &isLockedOnTab04,
          &isLockedOnTab05, &isLockedOnTab06, &isLockedOnTab07};
}

// These point to the references and not to the dolls, so an element is never null, though its
// Get() may be.
std::array<const dh::Ref<Doll_Controller>*, UI_CharacterDrawer_Slot::kTabs> UI_CharacterDrawer_Slot::Dolls()
    const {
  return {&tab01Doll, &tab02Doll, &tab03Doll, &tab04Doll, &tab05Doll, &tab06Doll, &tab07Doll};
}
