#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace dh {
class Camera;
class SpriteRenderer;
}  // namespace dh

/// A simple toy carried by the pointer alone (the first finger on a touch screen): it grows while
/// held, comes to rest inside the visible screen, and sits down on a seat it is let go over.
class Selectable : public dh::Component {
  DH_COMPONENT(Selectable)

  using myDelegate = dh::Event<>;
  /// Raised each physics step while the held toy touches the left or right screen edge.
  inline static dh::PerRun<myDelegate> MoveCameraLeft;
  inline static dh::PerRun<myDelegate> MoveCameraRight;

  bool OnChair = false;
  dh::Ref<dh::GameObject> ChairTransform;          ///< the seat it is over
  dh::Vec3 doll_Position_ScreenSpace;              ///< where it was on the screen when grabbed
  float doll_Position_X = 0, doll_Position_Y = 0;  ///< pointer minus toy when grabbed, pixels
  dh::Vec3 doll_Position_New;
  dh::Vec2 leftmost, rightmost;  ///< world points of the screen's lower-left and upper-right corners
  dh::Vec3 newScale{1.3f, 1.3f, 0};
  dh::Vec3 oldScale{1, 1, 0};
  float doll_Position_Z = 0;
  float padding = 1;  ///< inset from the screen's sides on release, world units
  float xmin = 0, xmax = 0, ymin = 0, ymax = 100;
  float newX = 0, newY = 0;
  dh::Ref<dh::SpriteRenderer> mySpriteRenderer;  ///< its sorting layer tells whether it is held

  void Reflect(dh::Reflector& r) override;
  void Awake() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnTriggerEnter2D(dh::Collider2D& other) override;
  void OnTriggerStay2D(dh::Collider2D& other) override;
  void OnTriggerExit2D(dh::Collider2D& other) override;

  /// Puts the toy on the seat when it is sitting down.
  void CheckDollPosition(bool sittingDown, dh::GameObject* chairTransform);
  void GetEaten();

 private:
  void FindScreenCorners();
  void ScrollAtEdge(const dh::GameObject& other);
  dh::Vec2 Pointer() const;
  dh::Camera* MainCamera() const;
};
