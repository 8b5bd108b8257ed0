/*
 * Exposes the sorting fields to reflection and ties the renderer's membership in RenderSystem to
 * its being enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SystemMembership.h"
#include "engine/render/RenderSystem.h"

namespace dh {

void Renderer::Reflect(Reflector& r) {
  r.field("sortingLayerName", sortingLayerName);
  r.field("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() {
  JoinSystem<RenderSystem>(*this);
}

void Renderer::OnDisable() {
  LeaveSystem<RenderSystem>(*this);
}

}  // namespace dh
