#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace dh {
class AudioSource;
}

/// The school's building button: between the school's floors and its other building. The curtain
/// shows, an open drawer closes at once, sound pauses, and after half a second the other building
/// loads: from scene 1 or 2 scene 3, from anywhere else scene 1.
class UI_SceneChange_School : public dh::Component {
  DH_COMPONENT(UI_SceneChange_School)

  static constexpr float kWaitBeforeLoad = 0.5f;

  dh::Ref<dh::AudioSource> myAudioSource;
  dh::Ref<dh::GameObject> LoadingCurtain;  ///< the run-wide curtain, from the play state

  void Reflect(dh::Reflector& r) override;
  void Start() override;

  void ChangeScene();

 private:
  dh::Routine CurtainThenLoad(uint64_t change);
};
