#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// A shop's bag picture that counts what goes in and shows itself full; both are bound in scenes.
class Shop_Bag : public dh::Component {
  DH_COMPONENT(Shop_Bag)
 public:
  int itemCount = 0;
  dh::Ref<dh::GameObject> BackOfBag;  ///< the back of the open bag
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  std::shared_ptr<const dh::Sprite> emptyBag;
  std::shared_ptr<const dh::Sprite> fullBag;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;

  void increaseContentCount();
  /// Shows the full bag and hides its open back.
  void BagIsFull();
};
