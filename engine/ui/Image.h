#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace dh {

struct Sprite;

/// An interface picture filling its screen rectangle; drawn above the scene. A fill amount below 1
/// shows only part of it (a radial timer, a loading bar).
class Image : public Component {
  DH_COMPONENT(Image)
  std::shared_ptr<const Sprite> sprite;  ///< null: a plain rectangle in `color`
  Color color;
  FillMethod fillMethod = FillMethod::Whole;
  float fillAmount = 1;       ///< 0..1; used by every fill method but Whole
  bool raycastTarget = true;  ///< false: the pointer passes through it

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace dh
