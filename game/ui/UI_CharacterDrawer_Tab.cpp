/*
 * Makes one tab of the drawer the one shown and passes its number to the six slots. Tabs do not
 * know each other: each enabled one subscribes HidePanel to the shared ChangeTabEvent, which
 * MakeActive raises before bringing its own tab forward. A tap, the opening of the drawer and the
 * start of a tab already marked active all lead to MakeActive, and only the tap plays the sound.
 */
#include "game/ui/UI_CharacterDrawer_Tab.h"

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/UI_CharacterDrawer_Slot.h"

void UI_CharacterDrawer_Tab::Reflect(dh::Reflector& r) {
  r.field("tabNumber", tabNumber);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.field("myAudioSource", myAudioSource);
  r.field("backgroundSprite", backgroundSprite);
  r.field("backgroundSpriteRenderer", backgroundSpriteRenderer);
  r.field("isActiveTab", isActiveTab);
  r.field("Slot01", Slot01);
  r.field("Slot02", Slot02);
  r.field("Slot03", Slot03);
  r.field("Slot04", Slot04);
  r.field("Slot05", Slot05);
  r.field("Slot06", Slot06);
  r.method("ShowPanel", &UI_CharacterDrawer_Tab::ShowPanel);
  r.method("OpenCD", &UI_CharacterDrawer_Tab::OpenCD);
  r.method("HidePanel", &UI_CharacterDrawer_Tab::HidePanel);
  r.method("UpdateSlots", &UI_CharacterDrawer_Tab::UpdateSlots);
  r.method("AnimateTab", &UI_CharacterDrawer_Tab::AnimateTab);
}

void UI_CharacterDrawer_Tab::OnEnable() {
  // A second subscription would overwrite the id of the first, which could then no longer be
  // removed.
  if (subscribed_) return;
  changeTabSubscription_ = ChangeTabEvent->Subscribe(*this, [this] { HidePanel(); });
  subscribed_ = true;
}

void UI_CharacterDrawer_Tab::OnDisable() {
  if (!subscribed_) return;
  ChangeTabEvent->Unsubscribe(changeTabSubscription_);
  subscribed_ = false;
}

void UI_CharacterDrawer_Tab::Start() {
  // The flag alone changes nothing on screen; the full switch brings sorting order, panel and
  // slots into line with it.
  if (isActiveTab) MakeActive(false);
}

void UI_CharacterDrawer_Tab::ShowPanel() {
  MakeActive(true);
}

void UI_CharacterDrawer_Tab::OpenCD() {
  constexpr int kFirstTab = 1;
  if (tabNumber == kFirstTab)
    MakeActive(false);
  else
    isActiveTab = false;
}

// The panel's background and the dolls are left alone, because the tab that raised the event
// replaces them next.
void UI_CharacterDrawer_Tab::HidePanel() {
  if (dh::SpriteRenderer* image = mySpriteRenderer.Get()) image->sortingOrder = kInactiveOrder;
  isActiveTab = false;
}

void UI_CharacterDrawer_Tab::UpdateSlots() {
  for (UI_CharacterDrawer_Slot* slot :
       {Slot01.Get(), Slot02.Get(), Slot03.Get(), Slot04.Get(), Slot05.Get(), Slot06.Get()})
    if (slot) slot->ChangeTab(tabNumber);
}

void UI_CharacterDrawer_Tab::AnimateTab() {
  if (auto* sparkle = GetComponentInChildren<dh::ParticleSystem>()) sparkle->Play();
}

// Every enabled tab steps back first (this one too), then this one comes to the front.
void UI_CharacterDrawer_Tab::MakeActive(bool withSound) {
  // This has to come first: raised any later, the event would send this tab back to order -6 and
  // clear its flag too.
  ChangeTabEvent->Raise();
  if (dh::SpriteRenderer* image = mySpriteRenderer.Get()) image->sortingOrder = kActiveOrder;
  if (dh::SpriteRenderer* panel = backgroundSpriteRenderer.Get()) panel->sprite = backgroundSprite;
  if (withSound)
    if (dh::AudioSource* sound = myAudioSource.Get()) sound->Play();
  isActiveTab = true;
  UpdateSlots();
}
