#include "game/props/Prop_Tray.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"

void Prop_Tray::Reflect(dh::Reflector& r) {
  r.field("oneUse", oneUse);
  r.field("clonedTray", clonedTray);
  r.field("spawnLocation", spawnLocation);
  r.field("newTray", newTray);
  r.computed("spawnLocation", "when it is created: its position");
  r.method("OnSelect", &Prop_Tray::OnSelect);
}

void Prop_Tray::Awake() {
  spawnLocation = transform().Position();
}

// A tray without a template still leaves its spot; nothing refills it. The new tray refills from
// the same template: a template that names itself would otherwise hand each copy itself, and the
// next refill would copy a tray that is being carried.
void Prop_Tray::OnSelect() {
  if (!oneUse) return;
  if (const dh::GameObject* source = clonedTray.Get()) {
    dh::GameObject& copy = *world().Instantiate(*source, spawnLocation, 0);
    copy.SetActive(true);
    if (auto* tray = copy.GetComponent<Prop_Tray>()) {
      tray->oneUse = true;
      tray->clonedTray = clonedTray;
    }
    if (auto* prop = copy.GetComponent<Prop_Controller>()) prop->WaitAsNewCopy();
    PERSIST_PROPS::Register(copy);
    newTray = &copy;
  } else {
    world().GetLog().Write("Problem inside Prop_Tray > OnSelect: " + gameObject().name +
                           " has no clonedTray, so its spot is not refilled");
  }
  if (auto* picture = GetComponentInChildren<dh::SpriteRenderer>(true)) picture->SetEnabled(true);
  oneUse = false;
}
