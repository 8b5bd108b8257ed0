#pragma once
// The shopping trolley's part that a doll pushes by. While the trolley is carried it notes the doll
// body it touches; let go there, it is taken by that doll when the doll's paws are empty and it is
// neither seated nor in a car: the trolley becomes the doll's child at the child's or the adult's
// pushing place and the doll starts pushing. Picking the trolley up again, or a scene load, lets
// the doll stop.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class Collider2D;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace dh
class Doll_Controller;
class Prop_Container;
class Prop_Controller;

class Shop_Trolley : public dh::Component {
  DH_COMPONENT(Shop_Trolley)

  bool touchingADoll = false;
  dh::Ref<dh::Collider2D> colliderOnDoll;  ///< the body of the doll that will push
  dh::Ref<dh::SpriteRenderer> handleBarSpriteRenderer;
  dh::Ref<dh::GameObject> handleBar;
  dh::Ref<Prop_Container> myContainer;  ///< the trolley's basket
  std::shared_ptr<const dh::Sprite> heldHandleBarSprite, unheldHandleBarSprite;
  dh::Vec3 pushedPositionChild, HandleBarScaleForChild;  ///< for a kitten or bunny child
  dh::Vec3 pushedPositionAdult, HandleBarScaleForAdult;  ///< for a cat or adult bunny
  dh::Ref<dh::SortingGroup> mySortingGroup;

  void Reflect(dh::Reflector& r) override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// The trolley is let go (not over the drawer): a doll it touches may take it.
  void CheckIfTrolleyBeingHeld();
  /// The trolley is picked up: the doll that pushed it lets go.
  void UpdateAppearance();
  /// After a scene load: no doll pushes the trolley any more.
  void DetachFromDoll();

 private:
  Prop_Controller* TrolleyProp() const;
  bool Carried() const;
  void ShowHandle(const std::shared_ptr<const dh::Sprite>& picture);
  static Doll_Controller* DollOf(const dh::Collider2D& body);
};
