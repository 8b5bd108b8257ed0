#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ElevatorDirection.h"
#include "game/core/PaintColour.h"
#include "game/fixtures/FixtureHooks.h"
#include "game/input/InputHooks.h"

namespace dh {
class AudioSource;
class World;
}  // namespace dh
class ENV_Elevator;

/// A way to another scene: a car, a staircase sign, a lift button. A press shows the loading
/// curtain, pauses all sound, waits half a second and loads `SceneIndex`; the new scene's buttons
/// lift the curtain and let the sound play again before its first frame.
class UI_SceneChange : public dh::Component, public SceneChangeHook, public ElevatorButtonHook {
  DH_COMPONENT(UI_SceneChange)

  static constexpr float kWaitBeforeLoad = 0.5f;  ///< seconds between the press and the load

  bool isCar = false;  ///< a car ride: the camera arrives at the car of `carColour`
  paintColour carColour = paintColour::red;
  int SceneIndex = 0;  ///< build index to load
  dh::Ref<dh::AudioSource> myAudioSource;
  dh::Ref<dh::GameObject> LoadingCurtain;  ///< the run-wide curtain, from the play state
  dh::Ref<ENV_Elevator> Elevator;          ///< the lift this button calls
  int ElevatorTargetFloor = 0;             ///< build index of a numbered lift button's floor
  ElevatorDirection ButtonDirection = ElevatorDirection::up;

  void Reflect(dh::Reflector& r) override;
  void Start() override;

  void ChangeScene() override;
  // What the lift asks of its button once its doors have closed.
  int SceneIndexToLoad() const override { return SceneIndex; }
  int TargetFloor() const override { return ElevatorTargetFloor; }
  void SetSceneIndex(int sceneIndex) override { SceneIndex = sceneIndex; }
  /// An up/down lift button: the lift closes its doors, then the change follows.
  void ChangeSceneWithElevator() override;
  /// A numbered lift button: the lift closes its doors for `ElevatorTargetFloor`.
  void ChangeSceneWithElevator_FloorNumbers() override;

  /// What every scene change does at the moment it asks for its load: an open drawer closes at
  /// once (the new scene's router, the dolls' drawer places and the camera's arrival expect it
  /// closed) and the fingers let go of what they hold (the new scene's router starts empty, so a
  /// held doll or prop would never settle); then the load is asked for. A load that is refused (a
  /// broken scene file) lifts the curtain again, so that the child plays on where it was.
  static void LoadBuildIndex(dh::World& world, int buildIndex);
  /// The start of a scene that has a scene-change button: the play state's curtain is hidden and
  /// sound plays again. Returns the curtain.
  static dh::GameObject* LiftCurtain(dh::World& world);

 private:
  dh::Routine CurtainThenLoad(uint64_t change);
  static void PlayOnIfTheLoadIsRefused(dh::World& world);
};
