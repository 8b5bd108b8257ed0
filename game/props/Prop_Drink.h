#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dolls/DollHooks.h"

namespace dh {
class Animator;
class Collider2D;
class SortingGroup;
class SpriteRenderer;
}  // namespace dh

/// A glass, cup, potion or takeaway cup a doll drinks from when it is carried to the doll's mouth:
/// a full glass once, a takeaway cup every time; a potion recolours the fur, a pathogen the face
/// and makes the doll sick. Glasses are filled from bottles.
class Prop_Drink : public dh::Component, public MouthDrink {
  DH_COMPONENT(Prop_Drink)
 public:
  bool isTakeawayCup = false;
  bool isPotion = false;
  dh::Color potionColor;
  bool isPathogen = false;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< the liquid inside
  dh::Ref<dh::SortingGroup> mySortingGroup;      ///< "Selected" while carried
  dh::Ref<dh::Animator> myAnimator;              ///< "DRINK"
  dh::Ref<dh::Collider2D> myCollider;            ///< handed to bottles
  bool glassIsFull = false;
  dh::Color liquidColor;
  dh::Ref<dh::GameObject> dollReference;  ///< the mouth last touched

  void Reflect(dh::Reflector& r) override;
  void Start() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  void OverMouth(dh::Collider2D* otherCollider) override;
  /// Full (true) with the bottle's colour, or emptied.
  void UpdateDrinkPropAppearance(bool isGlassFull, dh::Color liquidInBottleColor);

 private:
  bool Carried() const;
  bool Pourable() const { return !isPotion && !isPathogen && !isTakeawayCup; }
};
