#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class AudioClip;
class AudioSource;
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace dh

/// A bin whose lid a tap opens and closes; an open bin swallows the props dropped over it.
class ENV_Bin : public dh::Component {
  DH_COMPONENT(ENV_Bin)
 public:
  bool binOpen = false;
  std::shared_ptr<const dh::Sprite> closedLid;
  std::shared_ptr<const dh::Sprite> openLid;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;
  dh::Ref<dh::AudioSource> myAudioSource;
  dh::Ref<dh::CircleCollider2D> myCircleCollider2D;  ///< the drop area, on only while the lid is open
  std::shared_ptr<const dh::AudioClip> openClip;
  std::shared_ptr<const dh::AudioClip> closeClip;
  std::shared_ptr<const dh::AudioClip> trashClip;
  dh::Ref<dh::ParticleSystem> myParticleSystem;  ///< played when a prop goes in

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  /// Opens a closed lid or closes an open one.
  void FlipBinLid();
};
