#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class SpriteRenderer;
struct Sprite;
}  // namespace dh

class Prop_Controller;

/// A plate, clean or dirty as its scene says; it notes the food that comes onto it while it rests
/// and the plate it is carried over.
class Prop_Plate : public dh::Component {
  DH_COMPONENT(Prop_Plate)
 public:
  using SpriteRef = std::shared_ptr<const dh::Sprite>;

  bool plateIsClean = false;
  bool foodOnThisPlate = false;
  bool plateOnThisPlate = false;  ///< nothing reads it
  bool isOverPlate = false;
  dh::Ref<dh::GameObject> foodReference;
  dh::Ref<dh::GameObject> plateReference;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  SpriteRef CleanPlate;
  SpriteRef DirtyPlate;
  dh::Ref<Prop_Controller> myPropController;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

 private:
  bool Carried() const;
};
