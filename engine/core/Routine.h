#pragma once
// Routines are C++20 coroutines owned by a scene object. A routine can wait one frame, a number of
// seconds of game time, one physics step, a sub-routine (`co_await Other()`, which runs inline), or
// another started routine (`co_await handle`).
//
// Rules the game relies on:
// - The first step runs inside the call that starts the routine.
// - Waiting routines resume after Update (one frame: in the next frame; seconds: in the first frame
//   whose game time has reached the wake time, counted from GameTime::Now() when the wait began);
//   physics-step waits resume right after a step.
// - Deactivating or destroying the owning object stops its routines at once; disabling the
//   component that started one does not. A stopped routine never resumes; its locals are destroyed.
// - A routine that throws is stopped and the failure is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameTime.h"
#include "engine/core/Object.h"

namespace dh {

class GameObject;
class Component;
class RoutineScheduler;
struct RoutineTask;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one as a sub-routine
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Awaiting a routine runs it inline as a sub-routine; the awaiting routine continues when it ends.
  // An empty (moved-from) routine has nothing to run: awaiting it continues at once.
  bool await_ready() noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() noexcept {}

  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

enum class WaitKind { None, Frame, Seconds, PhysicsStep, Task };

struct RoutineTask {
  Routine::Handle top;
  std::coroutine_handle<> leaf;  // the innermost running sub-routine
  RoutineScheduler* scheduler = nullptr;
  GameObject* owner = nullptr;
  AliveFlag ownerAlive;
  const Component* starter = nullptr;
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;
  uint64_t waitStamp = 0;  // frame or physics step count when the wait began
  std::weak_ptr<RoutineTask> waitingFor;
  bool running = false;
  bool finished = false;
  std::string failure;
};

/// A started routine, for stopping it or waiting on it. Empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
  bool Running() const;
  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
  const std::weak_ptr<RoutineTask>& Task() const { return task_; }

 private:
  std::weak_ptr<RoutineTask> task_;
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, GameObject& owner, const Component* starter);
  void Stop(const RoutineHandle& handle);
  void StopOwnedBy(const GameObject& owner);
  void StopStartedBy(const Component& starter);
  void StopAll();

  /// Resumes routines waiting for a frame, for seconds or for another routine.
  void ResumeFrameWaits();
  /// Resumes routines waiting for a physics step.
  void ResumePhysicsWaits();
  std::size_t Count() const { return tasks_.size(); }
  const GameTime& Time() const { return time_; }

  /// Failures collected since the last call (routines that threw), for the log.
  std::vector<std::string> TakeFailures();

 private:
  bool IsDue(const RoutineTask& task, bool physicsPhase) const;
  void Step(const std::shared_ptr<RoutineTask>& task);
  void Finish(RoutineTask& task);
  void Sweep();

  const GameTime& time_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  std::vector<std::string> failures_;
};

}  // namespace dh
