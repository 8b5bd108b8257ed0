#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PaintColour.h"

namespace dh {
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// The car in a scene: shows the colour of the car last driven.
class ENV_Car : public dh::Component {
  DH_COMPONENT(ENV_Car)
 public:
  paintColour currentCar = paintColour::yellow;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  std::shared_ptr<const dh::Sprite> RedCarSprite;
  std::shared_ptr<const dh::Sprite> YellowCarSprite;

  void Reflect(dh::Reflector& r) override;
  void Start() override;
};
