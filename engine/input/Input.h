#pragma once
// Touches and the pointer of the frame. Front-ends, scripts and tests inject what fingers do
// (FingerDown / FingerMove / FingerUp / FingerCancel) at any time; at the start of each frame the
// injected events become this frame's touch list. Every finger shows each phase in a frame of its
// own: a finger that goes down and up between two frames is Began in one frame and Ended in the
// next, and a tap squeezed into one frame is never lost. Moves within a frame merge; a finger that
// did not move is Stationary. The list is in the order the fingers went down.
//
// The pointer follows the first finger that is down. When it presses, the object whose collider
// lies under it (and not under the interface) is remembered; that object's components get
// OnPointerDown, then OnPointerDrag every frame while it stays pressed, then OnPointerUp when it
// lifts or is canceled.
//
// Interface buttons are pressed by any finger that lifts on the button it went down on (see
// ButtonTaps), after the pointer has had its frame.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/ButtonTaps.h"
#include "engine/input/Touch.h"

namespace dh {

class GameObject;
class World;

class Input : public WorldSystem {
 public:
  explicit Input(World& world) : world_(world) {}

  void FingerDown(int fingerId, Vec2 screenPos);
  void FingerMove(int fingerId, Vec2 screenPos);
  void FingerUp(int fingerId);
  void FingerCancel(int fingerId);
  /// The desktop mouse moving with no button held: only the pointer position follows it.
  void MouseMove(Vec2 screenPos);

  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Pointer& GetPointer() const { return pointer_; }
  /// Whether the finger is down as injected so far (ahead of the frame's list).
  bool IsFingerDown(int fingerId) const;

  void BeginFrame(World& world) override;

 private:
  enum class EventKind { Down, Move, Up, Cancel };
  struct Event {
    EventKind kind;
    Vec2 position;
  };
  struct Finger {
    int id = 0;
    bool listed = false;  // shown in the touch list (between Began and Ended)
    bool down = false;    // down as injected
    Vec2 position;
    uint64_t downSerial = 0;  // when its current touch began
    std::deque<Event> pending;
  };
  Finger& FingerOf(int id);
  Finger* FindFinger(int id);
  const Finger* FindFinger(int id) const;
  void Inject(int id, EventKind kind, Vec2 position);
  bool NextTouch(Finger& finger, Touch& touch);
  uint64_t DownSerialOf(int id) const;
  void UpdatePointer();
  void DeliverToPressed(void (*hook)(Component&));

  World& world_;
  std::vector<Finger> fingers_;  // in the order they went down
  std::vector<Touch> touches_;
  Pointer pointer_;
  Ref<GameObject> pressed_;
  ButtonTaps buttonTaps_;
  uint64_t downSerial_ = 0;
};

}  // namespace dh
