/*
 * Runs coroutines as tasks that stop at a wait and go on when game time or the step count allows.
 * A wait records its kind and stamp in the RoutineTask; the frame and physics passes then ask
 * IsDue and Step what is due, which resumes the innermost suspended frame. Sub-routines share
 * their caller's task and hand control to and from it directly, without the scheduler. Finishing a
 * task destroys its frames, while its entry in tasks_ stays until a Sweep.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace dh {

// A finished sub-routine jumps straight back into the routine awaiting it. After a failure, or at
// the end of the top routine, control returns to Step instead, so a caller never runs on after its
// sub-routine threw.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.task && p.task->failure.empty()) {
    p.task->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // An empty failure means that nothing was thrown, so an exception with an empty message still
  // needs some text here.
  if (task) task->failure = what.empty() ? "exception" : what;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  h_.promise().task = task;
  h_.promise().continuation = parent;
  // Step resumes only the leaf, so it must name the sub-routine for as long as that one is the
  // innermost.
  if (task) task->leaf = h_;
  return h_;
}

static void BeginWait(Routine::Handle h, WaitKind kind) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->leaf = h;
  task->wait = kind;
  const GameTime& t = task->scheduler->Time();
  // The stamp makes a wait last until the count has grown: begun in frame 7, it is due from frame
  // 8 on.
  task->waitStamp = kind == WaitKind::PhysicsStep ? t.fixedStepCount : t.frameCount;
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Frame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Seconds);
  // Counted from the time the caller sees: a wait begun in a physics step starts at that step.
  if (RoutineTask* task = h.promise().task) task->wakeTime = task->scheduler->Time().Now() + seconds;
}

void WaitPhysicsStep::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::PhysicsStep);
}

bool RoutineHandle::Running() const {
  auto t = task_.lock();
  return t && !t->finished;
}

void RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Task);
  if (RoutineTask* task = h.promise().task) task->waitingFor = task_;
}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

// Stopping destroys coroutine frames, whose locals may in turn start or stop routines; the
// loops below therefore walk by index and never hold a reference into tasks_.
void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) Finish(*tasks_[i]);
  tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, GameObject& owner, const Component* starter) {
  // On this early return the unstarted frame is destroyed along with the routine parameter.
  if (!owner.ActiveInHierarchy() || owner.IsDestroyed()) return {};
  auto task = std::make_shared<RoutineTask>();
  // From here the task owns the frame, and Finish has to destroy it.
  task->top = routine.Release();
  task->top.promise().task = task.get();
  task->leaf = task->top;
  task->scheduler = this;
  task->owner = &owner;
  task->ownerAlive = owner.AliveToken();
  task->starter = starter;
  tasks_.push_back(task);
  Step(task);
  return RoutineHandle(task);
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineTask>& task) {
  // Cleared before resuming, because the next wait the routine reaches sets it again during the
  // call.
  task->wait = WaitKind::None;
  task->running = true;
  task->leaf.resume();
  task->running = false;
  if (!task->failure.empty()) failures_.push_back("Routine stopped: " + task->failure);
  // Three ways to end: stopped from inside its own step, run to the end, or thrown.
  if (task->finished || task->top.done() || !task->failure.empty()) Finish(*task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  task.finished = true;
  if (task.running) return;  // a stop from inside the running step: freed once the step suspends
  if (task.top) task.top.destroy();
  task.top = {};
}

bool RoutineScheduler::IsDue(const RoutineTask& task, bool physicsPhase) const {
  switch (task.wait) {
    case WaitKind::Frame:
      return !physicsPhase && time_.frameCount > task.waitStamp;
    // A hair of tolerance so that waits of whole steps land on the step that reaches them.
    case WaitKind::Seconds:
      return !physicsPhase && time_.time + 1e-9 >= task.wakeTime;
    case WaitKind::PhysicsStep:
      return physicsPhase && time_.fixedStepCount > task.waitStamp;
    case WaitKind::Task: {
      auto other = task.waitingFor.lock();
      // A task that no longer exists counts as finished, so its waiter goes on.
      return !physicsPhase && (!other || other->finished);
    }
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeFrameWaits() {
  // Routines started during this pass have already run their first step. With the count fixed
  // beforehand, one of them that waits 0 seconds is not resumed again in the same pass.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a step may start routines and make tasks_ reallocate.
    std::shared_ptr<RoutineTask> task = tasks_[i];
    if (!task->finished && task->ownerAlive.expired()) Finish(*task);
    if (!task->finished && IsDue(*task, false)) Step(task);
  }
  Sweep();
}

void RoutineScheduler::ResumePhysicsWaits() {
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineTask> task = tasks_[i];
    if (!task->finished && task->ownerAlive.expired()) Finish(*task);
    if (!task->finished && IsDue(*task, true)) Step(task);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  // Frames go before entries, since a local's destructor may still add to tasks_, which erase_if
  // could not bear.
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->finished && !tasks_[i]->running) Finish(*tasks_[i]);
  std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  // The entry itself stays listed, so a pass that is under way keeps its indexes.
  if (auto t = handle.Task().lock()) Finish(*t);
}

void RoutineScheduler::StopOwnedBy(const GameObject& owner) {
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->owner == &owner) Finish(*tasks_[i]);
}

void RoutineScheduler::StopStartedBy(const Component& starter) {
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->starter == &starter) Finish(*tasks_[i]);
}

std::vector<std::string> RoutineScheduler::TakeFailures() {
  std::vector<std::string> out;
  out.swap(failures_);
  return out;
}

}  // namespace dh
