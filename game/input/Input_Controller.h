#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dh {
class Camera;
struct Touch;
}  // namespace dh

/// Turns finger touches into play: picks the doll, prop, background or tappable object under a new
/// touch, carries it under that finger, scrolls the camera, and lets go or taps when the finger lifts.
/// Up to ten fingers work at once, each with its own slot (finger ids 0..9). A touch of any other
/// finger id has no slot: it is ignored as if it were not in the list, so it cannot disturb the ten.
class Input_Controller : public dh::Component {
  DH_COMPONENT(Input_Controller)

  static constexpr int kFingerSlots = 10;  ///< finger ids 0..9; other ids are ignored
  static constexpr float kDragDepth = -3;  ///< z of a carried doll or prop
  static constexpr float kLowestDragY = -6.5f;
  static constexpr float kLowestDragYPushingTrolley = -4.5f;
  /// How far the camera goes down when the drawer opens; dragged objects may follow it.
  static constexpr float kDrawerDrop = 5.2f;
  static constexpr float kCameraZ = -100;

  bool drawerOpen = false;               ///< written only by the camera controller
  float xScreenMin = 0, xScreenMax = 0;  ///< world x range for the centre of a dragged object
  float yScreenMin = -6.5f;              ///< lowest world y of a dragged object; rewritten per drag
  float yScreenMax = 0;
  float LeftEdgeBoundary4x3 = 0, RightEdgeBoundary4x3 = 0;  ///< camera x limits on a 4:3 screen
  float ScreenAspectRatio = 0;
  float LeftEdgeBoundary = 0, RightEdgeBoundary = 0;  ///< camera x limits on this screen
  dh::Vec3 newPositionalVector;
  /// Per finger: subtracted from the touch point to give the dragged object's centre.
  std::array<dh::Vec3, kFingerSlots> TouchOffset{};
  /// Per finger: the object that finger holds, or none.
  std::array<dh::Ref<dh::GameObject>, kFingerSlots> touchedObjects{};
  dh::Vec3 touchPosition;  ///< world point of the last touch that began
  dh::Vec3 newGOcenter;
  dh::Vec3 Origin;     ///< where the latest background drag began (y = 0); shared by all fingers
  dh::Vec3 Diference;  ///< touch point minus camera position during a background drag (y = 0)

  // Declared for scene data; no behaviour reads them.
  dh::Ref<dh::GameObject> objectBeingDragged;
  dh::Vec3 GOcenter, offset;
  bool draggingMode = false;
  dh::Vec3 TargetCameraPosition, newTargetCameraPosition;
  bool isSliding = false;
  float startTime = 0;
  dh::Vec3 startPos;

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// Lets go of everything the fingers hold, as if each finger lifted, with the release handlers of
  /// what they carry but without tapping: a scene about to be replaced must leave nothing held.
  void LetGoOfEverything();
  /// Computes the aspect ratio of the screen and this screen's camera x limits.
  void CalculateEdgeBoundaries();
  /// World point under the mouse pointer (at depth 0).
  dh::Vec3 MousePos() const;
  /// World point under a touch (at depth 0).
  dh::Vec3 TouchPos(const dh::Touch& touch) const;

 private:
  dh::Vec3 ScreenToWorld(dh::Vec2 screen) const;
  void TouchBegan(const dh::Touch& touch);
  void PickDoll(int finger, dh::GameObject& doll);
  void PickProp(int finger, dh::GameObject& prop);
  void TouchMoved(const dh::Touch& touch);
  void TouchEnded(int finger);
  void LetGo(int finger);
  void ReleaseProp(dh::GameObject& prop);
  void DragHeldObject(const dh::Touch& touch, dh::GameObject& held);
  void ScrollCamera(const dh::Touch& touch, dh::Camera& camera);
};
