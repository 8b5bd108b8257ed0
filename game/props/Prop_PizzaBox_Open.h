#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Collider2D;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// An open pizza box whose children are its slices; its picture shows how many are left, and it
/// goes when the last one is taken.
class Prop_PizzaBox_Open : public dh::Component {
  DH_COMPONENT(Prop_PizzaBox_Open)
 public:
  using SpriteRef = std::shared_ptr<const dh::Sprite>;

  dh::Ref<dh::Collider2D> PortionCollider2d;  ///< nothing uses it
  SpriteRef portions05, portions04, portions03, portions02, portions01;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  bool pizzaIsFinished = false;
  int numberOfServings = 6;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  /// A slice leaves the box: the picture shows one fewer.
  void RemovePortion();
  /// After the last slice has left: the box leaves the prop list and goes for good.
  void CheckIfPizzaIsFinished();
};
