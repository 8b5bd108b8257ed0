#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace dh {

void Renderer::Reflect(Reflector& r) {
  r.field("sortingLayerName", sortingLayerName);
  r.field("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
  world().System<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
  if (auto* system = world().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace dh
