#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace dh {
class Collider2D;
class ParticleSystem;
}  // namespace dh
class Prop_Controller;

DH_ENUM(toiletryType, ToiletPaperRoll, Shampoo, Perfume)

/// A spare toilet roll, a shampoo or a perfume, on the prop or a part of it. Shampoo washes a
/// doll's hair three times and perfume sprays twice; then the bottle lies on its side. A spare roll
/// let go over an empty holder goes into it.
class Prop_Toiletry : public dh::Component {
  DH_COMPONENT(Prop_Toiletry)
 public:
  static constexpr int kShampooWashes = 3;
  static constexpr int kPerfumeSprays = 2;

  toiletryType thisToiletry = toiletryType::ToiletPaperRoll;
  int numberOfUses = 0;
  bool isOverEmptyToiletRollHolder = false;
  dh::Ref<Prop_Controller> myPropController;
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< the spray
  dh::Ref<dh::GameObject> rollHolderReference;
  bool isEmpty = false;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// A holder tells the roll it came over it (or left it), and whether it is empty.
  void OverHolder(bool overHolderBool, dh::Collider2D* otherCollider, bool holderIsEmpty);
  /// The roll's release.
  void CheckIfRollSHouldGoInHolder();
  /// Sprays on pick-up (true) while uses are left; stops on release (false). A kind built on the
  /// perfume may do more when it is let go.
  virtual void SprayPerfume(bool sprayScent);

 private:
  bool IsBottle() const;
  /// A used-up bottle lies on its side, once. The part that carries this turns, so that the
  /// prop's own upright reset on release leaves it lying.
  void LieDownWhenUsedUp();
};
