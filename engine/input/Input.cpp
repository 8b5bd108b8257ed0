#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/UiSystem.h"

namespace dh {

// ---------------------------------------------------------------- injection

Input::Finger* Input::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

const Input::Finger* Input::FindFinger(int id) const {
  return const_cast<Input*>(this)->FindFinger(id);
}

Input::Finger& Input::FingerOf(int id) {
  if (Finger* f = FindFinger(id)) return *f;
  Finger finger;
  finger.id = id;
  fingers_.push_back(std::move(finger));
  return fingers_.back();
}

// Events that contradict the finger's injected state (a move or lift of a finger that is not
// down) are dropped; a second down of a finger that is down moves it.
void Input::Inject(int id, EventKind kind, Vec2 position) {
  Finger* existing = FindFinger(id);
  const bool down = existing && existing->down;
  if (kind != EventKind::Down && !down) return;
  if (kind == EventKind::Down && down) kind = EventKind::Move;
  Finger& finger = existing ? *existing : FingerOf(id);
  finger.pending.push_back({kind, position});
  finger.down = kind == EventKind::Down || kind == EventKind::Move;
}

void Input::FingerDown(int id, Vec2 p) {
  Inject(id, EventKind::Down, p);
}
void Input::FingerMove(int id, Vec2 p) {
  Inject(id, EventKind::Move, p);
}
void Input::FingerUp(int id) {
  Inject(id, EventKind::Up, {});
}
void Input::FingerCancel(int id) {
  Inject(id, EventKind::Cancel, {});
}

void Input::MouseMove(Vec2 p) {
  if (!pointer_.pressed) pointer_.position = p;
}

uint64_t Input::DownSerialOf(int id) const {
  const Finger* f = FindFinger(id);
  return f ? f->downSerial : 0;
}

bool Input::IsFingerDown(int id) const {
  const Finger* f = FindFinger(id);
  return f && f->down;
}

// ---------------------------------------------------------------- the frame

// Takes the finger's pending events up to the next phase change and says what the touch is.
bool Input::NextTouch(Finger& finger, Touch& touch) {
  const Vec2 before = finger.position;
  touch.fingerId = finger.id;
  if (!finger.listed) {
    if (finger.pending.empty()) return false;
    const Event e = finger.pending.front();  // always a Down: see Inject
    finger.pending.pop_front();
    finger.listed = true;
    finger.downSerial = ++downSerial_;
    finger.position = e.position;
    touch.phase = TouchPhase::Began;
    touch.position = e.position;
    touch.deltaPosition = {};
    return true;
  }
  touch.phase = TouchPhase::Stationary;
  while (!finger.pending.empty()) {
    const Event e = finger.pending.front();
    finger.pending.pop_front();
    if (e.kind == EventKind::Move) {
      finger.position = e.position;
      continue;
    }
    touch.phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    finger.listed = false;
    break;
  }
  if (touch.phase == TouchPhase::Stationary && !(finger.position == before)) touch.phase = TouchPhase::Moved;
  touch.position = finger.position;
  touch.deltaPosition = finger.position - before;
  return true;
}

void Input::BeginFrame(World&) {
  touches_.clear();
  for (Finger& finger : fingers_) {
    Touch touch;
    if (NextTouch(finger, touch)) touches_.push_back(touch);
  }
  std::stable_sort(touches_.begin(), touches_.end(), [&](const Touch& a, const Touch& b) {
    return DownSerialOf(a.fingerId) < DownSerialOf(b.fingerId);
  });
  // Only now, so that a finger that lifts keeps its place in the list in its last frame: a finger
  // that has lifted and has nothing more to tell goes; the next down of its id is new.
  std::erase_if(fingers_, [](const Finger& f) { return !f.listed && f.pending.empty(); });
  UpdatePointer();
  buttonTaps_.Update(world_, touches_);
}

// ---------------------------------------------------------------- the pointer

void Input::DeliverToPressed(void (*hook)(Component&)) {
  GameObject* target = pressed_.Get();
  if (!target) return;
  const std::size_t count = target->Components().size();  // snapshot: a handler may add components
  for (std::size_t i = 0; i < count && i < target->Components().size(); ++i) {
    Component& c = *target->Components()[i];
    if (c.IsAlive() && c.IsActiveAndEnabled()) hook(c);
  }
}

void Input::UpdatePointer() {
  pointer_.pressedThisFrame = pointer_.releasedThisFrame = false;
  if (pointer_.pressed) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == pointer_.fingerId; });
    const bool lifted =
        it == touches_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled;
    if (it != touches_.end()) pointer_.position = it->position;
    if (!lifted) return DeliverToPressed([](Component& c) { c.OnPointerDrag(); });
    pointer_.pressed = false;
    pointer_.releasedThisFrame = true;
    pointer_.fingerId = -1;
    DeliverToPressed([](Component& c) { c.OnPointerUp(); });
    pressed_.Reset();
  }
  auto began = std::find_if(touches_.begin(), touches_.end(),
                            [](const Touch& t) { return t.phase == TouchPhase::Began; });
  if (began == touches_.end()) return;
  pointer_.pressed = pointer_.pressedThisFrame = true;
  pointer_.fingerId = began->fingerId;
  pointer_.position = began->position;
  if (world_.System<UiSystem>().IsPointerOverUi(pointer_.position)) return;
  pressed_ = ObjectUnderScreenPoint(world_, pointer_.position);
  DeliverToPressed([](Component& c) { c.OnPointerDown(); });
}

}  // namespace dh
