#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// A doll's mouth: tells food and drinks held to it that it is there, eats with an effect and a
/// sound, looks sick after a pathogen and well again after medication.
class Doll_Mouth : public dh::Component {
  DH_COMPONENT(Doll_Mouth)
 public:
  dh::Ref<dh::ParticleSystem> myParticleSystem;
  dh::Ref<dh::Collider2D> myCollider;  ///< handed to food and drinks
  dh::Ref<dh::AudioSource> myAudioSource;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< found on start
  std::shared_ptr<const dh::Sprite> healthyFace;
  std::shared_ptr<const dh::Sprite> sickFace;

  void Reflect(dh::Reflector& r) override;
  void Start() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  void EatSomething();
  /// Eats, looks well again, and the doll's head takes back its own colour.
  void EatMedication();
  void GetSick();

 private:
  void PlayEating();
  void ShowFace(const std::shared_ptr<const dh::Sprite>& face);
};
