/*
 * Lets the pointer carry a toy from press through drag to release. The press records the pixel gap
 * between pointer and toy, the drag keeps that gap, and the release limits the toy to the measured
 * screen before seating it if it is over a chair. Trigger contacts run alongside: they note the
 * chair and, while the toy is held, raise the camera events at the screen edges. The sprite's
 * sorting layer is the shared held state, so press and release must both set it.
 */
#include "game/input/Selectable.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"

namespace {
constexpr float kHeldDepth = -1;
}

void Selectable::Reflect(dh::Reflector& r) {
  r.field("OnChair", OnChair);
  r.field("ChairTransform", ChairTransform);
  r.field("doll_Position_ScreenSpace", doll_Position_ScreenSpace);
  r.field("doll_Position_X", doll_Position_X);
  r.field("doll_Position_Y", doll_Position_Y);
  r.field("doll_Position_New", doll_Position_New);
  r.field("leftmost", leftmost);
  r.field("rightmost", rightmost);
  r.field("newScale", newScale);
  r.field("oldScale", oldScale);
  r.field("doll_Position_Z", doll_Position_Z);
  r.field("padding", padding);
  r.field("xmin", xmin);
  r.field("xmax", xmax);
  r.field("ymin", ymin);
  r.field("ymax", ymax);
  r.field("newX", newX);
  r.field("newY", newY);
  r.field("mySpriteRenderer", mySpriteRenderer);
  r.computed("leftmost", "when it is created: the world point at the screen's bottom-left corner");
  r.computed("rightmost", "when it is created: the world point at the screen's top-right corner");
  r.method("GetEaten", &Selectable::GetEaten);
}

void Selectable::Awake() {
  FindScreenCorners();
}

void Selectable::OnPointerDown() {
  if (auto* body = gameObject().GetComponent<dh::Rigidbody2D>()) body->gravityScale = 1;
  transform().SetLocalScale(newScale);
  dh::Vec3 p = transform().Position();
  p.z = kHeldDepth;
  transform().SetPosition(p);
  if (mySpriteRenderer) mySpriteRenderer->sortingLayerName = SortingLayer::kSelected;
  dh::Camera* camera = MainCamera();
  // Without a camera the toy is still enlarged and raised, but the grab offset keeps its earlier
  // value.
  if (!camera) return;
  // Uses p after its depth was changed, so the screen depth saved for dragging belongs to the held
  // position.
  doll_Position_ScreenSpace = camera->WorldToScreenPoint(p);
  const dh::Vec2 pointer = Pointer();
  // A pointer at x 110 on a toy at x 100 stores 10; dragging the pointer to 300 then puts the toy
  // at 290, so it does not jump to the finger.
  doll_Position_X = pointer.x - doll_Position_ScreenSpace.x;
  doll_Position_Y = pointer.y - doll_Position_ScreenSpace.y;
}

void Selectable::OnPointerDrag() {
  dh::Camera* camera = MainCamera();
  if (!camera) return;
  const dh::Vec2 pointer = Pointer();
  doll_Position_New = camera->ScreenToWorldPoint(
      {pointer.x - doll_Position_X, pointer.y - doll_Position_Y, doll_Position_ScreenSpace.z});
  transform().SetPosition(doll_Position_New);
}

// The camera may have moved while the toy was held, so the screen is measured again.
void Selectable::OnPointerUp() {
  FindScreenCorners();
  // With screen sides at -8 and 8 and padding 1, x is limited to -7 to 7, so a toy let go at 9
  // rests at 7. The bottom has no padding, and ymax keeps its field value instead of following the
  // screen top.
  xmin = leftmost.x + padding;
  xmax = rightmost.x - padding;
  ymin = leftmost.y;
  transform().SetLocalScale(oldScale);
  const dh::Vec3 p = transform().Position();
  newX = dh::Clamp(p.x, xmin, xmax);
  newY = dh::Clamp(p.y, ymin, ymax);
  transform().SetPosition({newX, newY, 0});
  if (mySpriteRenderer) mySpriteRenderer->sortingLayerName = "Default";
  // Comes after the clamp, so a seat's position replaces the clamped one, depth included.
  CheckDollPosition(OnChair, ChairTransform.Get());
}

void Selectable::CheckDollPosition(bool sittingDown, dh::GameObject* chairTransform) {
  if (sittingDown && chairTransform) transform().SetPosition(chairTransform->transform.Position());
}

void Selectable::GetEaten() {
  gameObject().SetActive(false);
}

void Selectable::OnTriggerEnter2D(dh::Collider2D& other) {
  if (other.gameObject().tag == Tag::kChair) {
    OnChair = true;
    ChairTransform = &other.gameObject();
  }
  ScrollAtEdge(other.gameObject());
}

void Selectable::OnTriggerStay2D(dh::Collider2D& other) {
  ScrollAtEdge(other.gameObject());
}

void Selectable::OnTriggerExit2D(dh::Collider2D& other) {
  // ChairTransform keeps the last seat; OnChair alone decides whether a release uses it.
  if (other.gameObject().tag == Tag::kChair) OnChair = false;
}

void Selectable::ScrollAtEdge(const dh::GameObject& other) {
  // A toy at rest may also touch an edge trigger, and must not move the camera. Without a sprite
  // renderer there is no held state to read, so no event is raised.
  if (!mySpriteRenderer || mySpriteRenderer->sortingLayerName != SortingLayer::kSelected) return;
  if (other.tag == Tag::kRightEdge) MoveCameraRight->Raise();
  if (other.tag == Tag::kLeftEdge) MoveCameraLeft->Raise();
}

void Selectable::FindScreenCorners() {
  dh::Camera* camera = MainCamera();
  // With no camera the corners measured last stay in use.
  if (!camera) return;
  const dh::Screen& screen = world().System<dh::Screen>();
  const dh::Vec3 low = camera->ScreenToWorldPoint({0, 0, 0});
  const dh::Vec3 high =
      camera->ScreenToWorldPoint({static_cast<float>(screen.width), static_cast<float>(screen.height), 0});
  leftmost = {low.x, low.y};
  rightmost = {high.x, high.y};
}

dh::Vec2 Selectable::Pointer() const {
  return world().System<dh::Input>().GetPointer().position;
}
dh::Camera* Selectable::MainCamera() const {
  return dh::Camera::Main(world());
}
