/*
 * Exposes the group's layer and order to reflection, and joins or leaves RenderSystem as the group
 * is enabled or disabled.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/SystemMembership.h"
#include "engine/render/RenderSystem.h"

namespace dh {

void SortingGroup::Reflect(Reflector& r) {
  r.field("sortingLayerName", sortingLayerName);
  r.field("sortingOrder", sortingOrder);
}

void SortingGroup::OnEnable() {
  JoinSystem<RenderSystem>(*this);
}

void SortingGroup::OnDisable() {
  LeaveSystem<RenderSystem>(*this);
}

}  // namespace dh
