#include "game/input/Input_Controller.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EdgeLimits.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/Doll_Controller.h"
#include "game/input/Camera_Controller.h"
#include "game/input/Tap_Controller.h"
#include "game/props/Prop_Controller.h"
#include "game/props/Prop_Costume.h"
#include "game/props/Prop_Food.h"

void Input_Controller::Reflect(dh::Reflector& r) {
  r.field("drawerOpen", drawerOpen);
  r.field("xScreenMin", xScreenMin);
  r.field("xScreenMax", xScreenMax);
  r.field("yScreenMin", yScreenMin);
  r.field("yScreenMax", yScreenMax);
  r.field("LeftEdgeBoundary4x3", LeftEdgeBoundary4x3);
  r.field("RightEdgeBoundary4x3", RightEdgeBoundary4x3);
  r.field("ScreenAspectRatio", ScreenAspectRatio);
  r.field("LeftEdgeBoundary", LeftEdgeBoundary);
  r.field("RightEdgeBoundary", RightEdgeBoundary);
  r.field("newPositionalVector", newPositionalVector);
  r.field("TouchOffset", TouchOffset);
  r.field("touchedObjects", touchedObjects);
  r.field("touchPosition", touchPosition);
  r.field("newGOcenter", newGOcenter);
  r.field("Origin", Origin);
  r.field("Diference", Diference);
  r.field("objectBeingDragged", objectBeingDragged);
  r.field("GOcenter", GOcenter);
  r.field("offset", offset);
  r.field("draggingMode", draggingMode);
  r.field("TargetCameraPosition", TargetCameraPosition);
  r.field("newTargetCameraPosition", newTargetCameraPosition);
  r.field("isSliding", isSliding);
  r.field("startTime", startTime);
  r.field("startPos", startPos);
  r.computed("ScreenAspectRatio", "when it is created: the screen's width over its height");
  r.computed("LeftEdgeBoundary", "when it is created: from LeftEdgeBoundary4x3 and the screen's shape");
  r.computed("RightEdgeBoundary", "when it is created: from RightEdgeBoundary4x3 and the screen's shape");
  r.computed("yScreenMin", "at every pick-up and drag: -6.5, or -4.5 for a doll pushing the trolley");
  r.computed("drawerOpen", "by the camera controller as the character drawer opens and closes");
  r.computed("touchedObjects", "per finger, as touches begin and end");
  r.computed("TouchOffset", "per finger, as touches begin");
  r.method("CalculateEdgeBoundaries", &Input_Controller::CalculateEdgeBoundaries);
}

void Input_Controller::Awake() {
  CalculateEdgeBoundaries();
}

// Registered as the scene is created, not at its first frame: a drawer press that comes before
// that frame (a button read with the frame's input, a script's first step) must reach the router.
// OnEnable runs once every object of the new scene has woken, so the run-wide camera has taken
// its instance by then, wherever it stands in the scene.
void Input_Controller::OnEnable() {
  if (Camera_Controller* camera = Camera_Controller::instance->Get()) camera->UIManager = this;
}

namespace {

bool HasSlot(const dh::Touch& touch) {
  return touch.fingerId >= 0 && touch.fingerId < Input_Controller::kFingerSlots;
}

// The frame's touches that have a finger slot. An id of 10 or more (or below 0) has none: such a
// touch is dropped here, before anything reads the list, so that it can neither fill nor empty
// another finger's slot nor stand as the list's first touch for the interface test.
std::vector<dh::Touch> SlottedTouches(const std::vector<dh::Touch>& touches) {
  std::vector<dh::Touch> slotted;
  slotted.reserve(touches.size());
  for (const dh::Touch& touch : touches)
    if (HasSlot(touch)) slotted.push_back(touch);
  return slotted;
}

bool IsDragged(int layer) {
  return layer == Layer::kDoll || layer == Layer::kProp;
}

}  // namespace

void Input_Controller::Update() {
  dh::Camera* camera = dh::Camera::Main(world());
  if (!camera) return;  // without a view, screen points name no place in the scene
  const std::vector<dh::Touch> touches = SlottedTouches(world().System<dh::Input>().Touches());
  // A new touch while the first finger of the frame is on the interface belongs to the interface;
  // that touch and every later one are left alone this frame.
  const bool firstOverUi =
      !touches.empty() && world().System<dh::UiSystem>().IsPointerOverUi(touches.front().position);
  for (const dh::Touch& touch : touches) {
    switch (touch.phase) {
      case dh::TouchPhase::Began:
        if (firstOverUi) return;
        TouchBegan(touch);
        break;
      case dh::TouchPhase::Moved:
      case dh::TouchPhase::Stationary:
        if (dh::GameObject* held = touchedObjects[touch.fingerId].Get()) {
          if (IsDragged(held->layer))
            DragHeldObject(touch, *held);
          else if (held->layer == Layer::kBackground)
            ScrollCamera(touch, *camera);
        }
        break;
      case dh::TouchPhase::Ended:
        TouchEnded(touch.fingerId);
        break;
      case dh::TouchPhase::Canceled:
        break;  // the slot keeps its object until the finger's next touch replaces or drags it
    }
  }
}

void Input_Controller::TouchBegan(const dh::Touch& touch) {
  touchPosition = ScreenToWorld(touch.position);
  dh::Collider2D* hit = world().System<dh::PhysicsWorld>().Pick({touchPosition.x, touchPosition.y});
  if (!hit) return;
  dh::GameObject& object = hit->gameObject();
  switch (object.layer) {
    case Layer::kDoll:
      PickDoll(touch.fingerId, object);
      break;
    case Layer::kProp:
      PickProp(touch.fingerId, object);
      break;
    case Layer::kBackground:
      touchedObjects[touch.fingerId] = &object;
      Origin = TouchPos(touch);
      Origin.y = 0;
      break;
    case Layer::kTappable:
      touchedObjects[touch.fingerId] = &object;  // tapped when this finger lifts
      break;
    default:
      break;  // not something a finger works
  }
}

// An object on the doll or prop layer that is no doll or prop would be carried without knowing it
// is held, and left hanging where the finger lifts; such a touch is ignored instead.
void Input_Controller::PickDoll(int finger, dh::GameObject& doll) {
  Doll_Controller* target = doll.GetComponent<Doll_Controller>();
  if (!target) return;
  touchedObjects[finger] = &doll;
  yScreenMin = target->IsPushingTrolley() ? kLowestDragYPushingTrolley : kLowestDragY;
  target->OnTouchBegan();
  TouchOffset[finger] = touchPosition - doll.transform.Position();  // the doll keeps its grasp point
}

void Input_Controller::PickProp(int finger, dh::GameObject& prop) {
  Prop_Controller* target = prop.GetComponent<Prop_Controller>();
  if (!target) return;
  touchedObjects[finger] = &prop;
  const dh::Ref<dh::GameObject> picked(&prop);
  target->OnTouchBegan();
  if (!picked) return;  // its pick-up did away with it
  if (prop.tag == Tag::kCostume)
    if (auto* costume = prop.GetComponentInChildren<Prop_Costume>()) costume->OnTouchBegan();
  TouchOffset[finger] = target->LiftVector();  // a prop hangs the same way wherever it was touched
}

void Input_Controller::DragHeldObject(const dh::Touch& touch, dh::GameObject& held) {
  const int finger = touch.fingerId;
  const dh::Vec3 p = TouchPos(touch) - TouchOffset[finger];
  if (held.layer == Layer::kDoll) {
    Doll_Controller* doll = held.GetComponent<Doll_Controller>();
    // Another finger on the same doll let it go (or this slot outlived a canceled touch, and the
    // doll was picked and let go since): the doll thinks itself free and may be flying home or
    // sitting down. This finger still carries it, so it takes the doll over as a new touch would;
    // else the doll would be dragged about while it rests in its drawer slot or keeps a seat.
    if (doll && !doll->isSelected) doll->OnTouchBegan();
    yScreenMin = doll && doll->IsPushingTrolley() ? kLowestDragYPushingTrolley : kLowestDragY;
  } else {
    yScreenMin = kLowestDragY;
  }
  // With the drawer open the camera stands lower, and so may what the fingers carry.
  const float lowest = drawerOpen ? yScreenMin - kDrawerDrop : yScreenMin;
  newGOcenter = {dh::Clamp(p.x, xScreenMin, xScreenMax), dh::Clamp(p.y, lowest, yScreenMax), kDragDepth};
  held.transform.SetPosition(newGOcenter);
}

// Keeps the world point first touched under the finger, within the camera's limits for this screen.
void Input_Controller::ScrollCamera(const dh::Touch& touch, dh::Camera& camera) {
  Diference = TouchPos(touch) - camera.transform().Position();
  Diference.y = 0;
  const float x = dh::Clamp(Origin.x - Diference.x, LeftEdgeBoundary, RightEdgeBoundary);
  newPositionalVector = {x, drawerOpen ? -kDrawerDrop : 0, kCameraZ};
  camera.transform().SetPosition(newPositionalVector);
}

void Input_Controller::TouchEnded(int finger) {
  const dh::Ref<dh::GameObject> held = touchedObjects[finger];
  if (held) {
    switch (held->layer) {
      case Layer::kDoll:
        if (auto* doll = held->GetComponent<Doll_Controller>()) doll->OnTouchEnded();
        break;
      case Layer::kProp:
        ReleaseProp(*held);
        break;
      case Layer::kTappable:
        // Fires wherever the finger lifts: the tap belongs to the object the touch began on.
        if (auto* tappable = held->GetComponent<Tap_Controller>()) tappable->OnTap();
        break;
      default:
        break;
    }
  }
  touchedObjects[finger] = {};
}

void Input_Controller::LetGoOfEverything() {
  for (int finger = 0; finger < kFingerSlots; ++finger) LetGo(finger);
}

void Input_Controller::LetGo(int finger) {
  const dh::Ref<dh::GameObject> held = touchedObjects[finger];
  touchedObjects[finger] = {};
  if (!held) return;
  if (held->layer == Layer::kDoll) {
    if (auto* doll = held->GetComponent<Doll_Controller>()) doll->OnTouchEnded();
  } else if (held->layer == Layer::kProp) {
    ReleaseProp(*held);
  }
}

// The kind handlers run after the prop's own release, and the tags are read only then, since that
// release may change what the prop is.
void Input_Controller::ReleaseProp(dh::GameObject& prop) {
  const dh::Ref<dh::GameObject> released(&prop);
  if (auto* target = prop.GetComponent<Prop_Controller>()) target->OnTouchEnded();
  // A prop its release threw away or gave to a paw, head, plate, container or machine is left to it.
  const auto* controller = released ? prop.GetComponent<Prop_Controller>() : nullptr;
  if (!released || (controller && controller->TakenOrGone())) return;
  if (prop.tag == Tag::kCostume)
    if (auto* costume = prop.GetComponentInChildren<Prop_Costume>()) costume->OnTouchEnded();
  if (prop.tag == Tag::kFood)
    if (auto* food = prop.GetComponentInChildren<Prop_Food>()) food->OnTouchEnded();
}

void Input_Controller::CalculateEdgeBoundaries() {
  ScreenAspectRatio = world().System<dh::Screen>().Aspect();
  const EdgeLimits limits =
      EdgeLimits::ForAspectRatio(LeftEdgeBoundary4x3, RightEdgeBoundary4x3, ScreenAspectRatio);
  LeftEdgeBoundary = limits.left;
  RightEdgeBoundary = limits.right;
}

dh::Vec3 Input_Controller::MousePos() const {
  return ScreenToWorld(world().System<dh::Input>().GetPointer().position);
}

dh::Vec3 Input_Controller::TouchPos(const dh::Touch& touch) const {
  return ScreenToWorld(touch.position);
}

// A screen point at depth 0 as the main camera sees it; without a camera the point stays as it is.
dh::Vec3 Input_Controller::ScreenToWorld(dh::Vec2 screen) const {
  const dh::Vec3 point{screen.x, screen.y, 0};
  const dh::Camera* camera = dh::Camera::Main(world());
  return camera ? camera->ScreenToWorldPoint(point) : point;
}
