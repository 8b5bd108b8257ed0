#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace dh {
class Animator;
class AudioSource;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// A drink bottle that pours one serving into each empty glass it is carried over, tilting as it
/// pours and lying down once empty; or a hair-dye bottle that colours wigs.
class Prop_Bottle : public dh::Component {
  DH_COMPONENT(Prop_Bottle)
 public:
  bool isHairDye = false;
  int unitsInBottle = 2;  ///< servings left: 2 full, 1 half, 0 empty
  dh::Color liquidColor;
  dh::Ref<dh::GameObject> glassReference;        ///< the glass last poured into
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< the contents picture
  dh::Ref<dh::SortingGroup> mySortingGroup;
  dh::Ref<dh::Animator> myAnimator;
  dh::Ref<dh::AudioSource> myAudioSource;  ///< the pouring sound
  std::shared_ptr<const dh::Sprite> HalfBottleImage;
  std::shared_ptr<const dh::Sprite> FullBottleImage;
  float rotationValues = 0;

  void Reflect(dh::Reflector& r) override;
  void Start() override;

  /// A glass the bottle is carried over: pours a serving into it when it is empty.
  void OverGlass(bool isGlassFull, dh::Collider2D* otherCollider);
  /// The glass is left: the bottle stands up again, or lies down when it is empty.
  void StopPouring();
  /// Turns the bottle to `targetRotation` degrees over `overTime` seconds, a step each frame.
  dh::Routine RotateBottle(float overTime, float targetRotation);
  void UpdateBottleAppearance();
  void LayBottleOnSide();
  void RemoveUnitFromBottle();

 private:
  bool Carried() const;
};
