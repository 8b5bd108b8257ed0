/*
 * Each helper looks up one component on the prop when called and changes it in place; a prop
 * without it stays as it was.
 */
#include "game/core/PropSlots.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"

namespace propslot {

void SetTouchable(dh::GameObject* prop, bool touchable) {
  // Empty passes null here after the last prop leaves, since InSlot gives null for slot 0.
  if (!prop) return;
  if (auto* box = prop->GetComponent<dh::BoxCollider2D>()) box->SetEnabled(touchable);
}

void CoverBox(dh::GameObject& prop, dh::Vec2 size, dh::Vec2 offset) {
  auto* box = prop.GetComponent<dh::BoxCollider2D>();
  if (!box) return;
  box->size = size;
  box->offset = offset;
}

void DrawInside(dh::GameObject& prop) {
  if (auto* group = prop.GetComponentInChildren<dh::SortingGroup>(true)) group->SetEnabled(false);
}

}  // namespace propslot
