#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/core/PaintColour.h"
#include "game/dolls/DollHooks.h"

namespace dh {
class AudioSource;
class BoxCollider2D;
}  // namespace dh
class Input_Controller;

/// The run-wide camera: keeps the view inside the scene's limits for this screen, scrolls while a
/// carried doll or prop is held against a screen edge, places itself after each scene load by
/// where the player came from, and glides down to show the character drawer and back up.
class Camera_Controller : public dh::Component, public DrivenCar {
  DH_COMPONENT(Camera_Controller)

  static constexpr float kCameraZ = -100;
  static constexpr float kDrawerOpenY = -5.2f;        ///< camera y while the drawer is open
  static constexpr float kScreenColliderRise = 0.4f;  ///< edge-collider offset while the drawer is open

  inline static dh::PerRun<dh::Ref<Camera_Controller>> instance;

  paintColour CarColour = paintColour::yellow;                   ///< the car last driven
  int lastScene = 0, thisScene = 0;                              ///< build indices
  dh::Vec3 cameraPosScene01_Elevators;                           ///< arriving at scene 1 from scene 2 or 4
  dh::Vec3 cameraPosScene01_RedCar, cameraPosScene01_YellowCar;  ///< arriving at 1 from 3
  dh::Vec3 cameraPosScene02;
  dh::Vec3 cameraPosScene03_Splash, cameraPosScene03_Car;  ///< arriving at 3 from 0 or from 1
  dh::Vec3 cameraPosScene04;
  dh::Ref<dh::BoxCollider2D> leftScreenCollider, rightScreenCollider;
  dh::Ref<dh::BoxCollider2D> InputCollider;
  dh::Vec3 characterDrawerEND, CD_startPosition;  ///< the drawer object's glide, end and start
  dh::Ref<Input_Controller> UIManager;            ///< the touch router of the current scene
  dh::Ref<dh::GameObject> CharacterDrawer;
  bool drawerIsOpen = false;
  float cameraPanSpeed = 0.1f;  ///< world units per edge-scroll event
  dh::Ref<dh::AudioSource> myAudioSource;
  float LeftEdgeBoundary4x3 = 0, RightEdgeBoundary4x3 = 0;  ///< this scene's limits on a 4:3 screen
  float ScreenAspectRatio = 0;
  float LeftEdgeBoundaryScene1 = -15.4f, RightEdgeBoundaryScene1 = 66.6f;
  float LeftEdgeBoundaryScene2 = -15.7f, RightEdgeBoundaryScene2 = 52.08f;
  float LeftEdgeBoundaryScene3 = 0, RightEdgeBoundaryScene3 = 0;
  float LeftEdgeBoundaryScene4 = 0, RightEdgeBoundaryScene4 = 0;
  float LeftEdgeBoundaryScene5 = 0, RightEdgeBoundaryScene5 = 0;
  float LeftEdgeBoundaryScene6 = 0, RightEdgeBoundaryScene6 = 0;
  float LeftEdgeBoundaryScene7 = 0, RightEdgeBoundaryScene7 = 0;
  float leftScreenLimit = 0, rightScreenLimit = 0;  ///< the camera x limits in force
  float newLeftX = 0, newRightX = 0;
  bool cameraIsMoving = false;  ///< refuses left scrolls while set; nothing sets it
  dh::Vec3 newCameraPosition;
  dh::Ref<dh::Component> myCD;       ///< the drawer's tabs (a CharacterDrawerToggle) among the children
  float timeTakenDuringLerp = 0.5f;  ///< seconds of the drawer glide
  bool _isLerping = false;
  dh::Vec3 _startPosition, _endPosition;
  float _timeStartedLerping = 0;

  paintColour CarColourDriven() const override { return CarColour; }

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void MoveCameraLeftMethod();
  void MoveCameraRightMethod();
  /// Opens or closes the drawer with a glide; bound to the drawer button.
  void OpenCharacterDrawer();
  /// Closes the drawer at once; used right before a scene change.
  void CloseCDInOneFrame();
  void MoveScreenCollidersUp(bool moveUp);
  void ResetCameraPosition();
  void CalculateEdgeBoundaries();

 private:
  void OnSceneLoaded(int buildIndex);
  void PlaceAfterLoad(int buildIndex);
  void UseSceneLimits(int buildIndex);
  void SetDrawerOpen(bool open);

  std::array<dh::SubscriptionId, 4> edgeSubscriptions_{};
  dh::SubscriptionId sceneLoadedSubscription_ = 0;
};
