#include "game/props/Prop_Candy.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/props/PERSIST_PROPS.h"
#include "game/props/Prop_Controller.h"

void Prop_Candy::Reflect(dh::Reflector& r) {
  r.field("oneUse", oneUse);
  r.field("inUnitCollider", inUnitCollider);
  r.field("spawnLocation", spawnLocation);
  r.field("newCandy", newCandy);
  r.computed("spawnLocation", "when it is created: its position");
  r.method("OnSelect", &Prop_Candy::OnSelect);
}

void Prop_Candy::Awake() {
  spawnLocation = transform().Position();
}

// The copy is made in the middle of the pick-up, after the candy has been marked as carried and
// grown; the copy waits in the unit, so it starts at rest. It is made before the taken candy's
// picture is shown: a candy in its unit is drawn by the unit's own picture.
void Prop_Candy::OnSelect() {
  if (!oneUse) return;
  dh::GameObject& copy = *world().Instantiate(gameObject(), transform().Position(), transform().Rotation());
  if (auto* candy = copy.GetComponent<Prop_Candy>()) candy->oneUse = true;
  if (auto* prop = copy.GetComponent<Prop_Controller>()) prop->WaitAsNewCopy(SortingLayer::kProps);
  PERSIST_PROPS::Register(copy);
  newCandy = &copy;
  if (auto* picture = GetComponentInChildren<dh::SpriteRenderer>(true)) picture->SetEnabled(true);
  oneUse = false;
  if (dh::Collider2D* inUnit = inUnitCollider.Get()) inUnit->SetEnabled(false);
}
