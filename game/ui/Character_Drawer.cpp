/*
 * Switches the six tab pictures and their colliders on or off together, with isOpen deciding which
 * way a call goes. Opening first makes tab 1 the active tab through its UI_CharacterDrawer_Tab,
 * then turns everything on. Activating an open drawer takes the closing path instead, and closing
 * a closed one changes nothing.
 */
#include "game/ui/Character_Drawer.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/UI_CharacterDrawer_Tab.h"

void Character_Drawer::Reflect(dh::Reflector& r) {
  r.field("isOpen", isOpen);
  r.field("Tab01", Tab01);
  r.field("Tab02", Tab02);
  r.field("Tab03", Tab03);
  r.field("Tab04", Tab04);
  r.field("Tab05", Tab05);
  r.field("Tab06", Tab06);
  r.field("TabCollider01", TabCollider01);
  r.field("TabCollider02", TabCollider02);
  r.field("TabCollider03", TabCollider03);
  r.field("TabCollider04", TabCollider04);
  r.field("TabCollider05", TabCollider05);
  r.field("TabCollider06", TabCollider06);
  r.method("ActivateCharacterDrawer", &Character_Drawer::ActivateCharacterDrawer);
  r.method("CloseCharacterDrawer", &Character_Drawer::CloseCharacterDrawer);
}

// Opening always shows tab 1, whichever tab was shown last.
void Character_Drawer::ActivateCharacterDrawer() {
  if (isOpen) {
    CloseCharacterDrawer();
    return;
  }
  // The tab component is looked up on the object that holds Tab01's picture. If either is absent
  // the drawer still opens, with its panel and dolls as they were.
  if (dh::SpriteRenderer* first = Tab01.Get())
    if (auto* tab = first->gameObject().GetComponent<UI_CharacterDrawer_Tab>()) tab->OpenCD();
  ShowTabs(true);
  isOpen = true;
}

void Character_Drawer::CloseCharacterDrawer() {
  if (!isOpen) return;
  ShowTabs(false);
  isOpen = false;
}

void Character_Drawer::ShowTabs(bool shown) {
  for (dh::SpriteRenderer* image :
       {Tab01.Get(), Tab02.Get(), Tab03.Get(), Tab04.Get(), Tab05.Get(), Tab06.Get()})
    if (image) image->SetEnabled(shown);
  for (dh::BoxCollider2D* box : {TabCollider01.Get(), TabCollider02.Get(), TabCollider03.Get(),
                                 TabCollider04.Get(), TabCollider05.Get(), TabCollider06.Get()})
    if (box) box->SetEnabled(shown);
}
