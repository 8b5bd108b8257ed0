/*
 * Lists the picture's fields for reflection and ties its membership in UiSystem, which draws it
 * and finds it under the pointer, to being enabled.
 */
#include "engine/ui/Image.h"

#include "engine/core/SystemMembership.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace dh {

void Image::Reflect(Reflector& r) {
  r.field("sprite", sprite);
  r.field("color", color);
  r.field("fillMethod", fillMethod);
  r.field("fillAmount", fillAmount);
  r.field("raycastTarget", raycastTarget);
}

void Image::OnEnable() {
  JoinSystem<UiSystem>(*this);
}

void Image::OnDisable() {
  LeaveSystem<UiSystem>(*this);
}

}  // namespace dh
