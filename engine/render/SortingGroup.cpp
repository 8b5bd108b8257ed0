#include "engine/render/SortingGroup.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace dh {

void SortingGroup::Reflect(Reflector& r) {
  r.field("sortingLayerName", sortingLayerName);
  r.field("sortingOrder", sortingOrder);
}

void SortingGroup::OnEnable() {
  world().System<RenderSystem>().Add(*this);
}

void SortingGroup::OnDisable() {
  if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace dh
