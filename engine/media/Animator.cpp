#include "engine/media/Animator.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/media/MediaJournal.h"
#include "engine/render/SpriteRenderer.h"

namespace dh {

namespace {
// More state ends than this in one frame means states of no duration lead into each other.
constexpr int kMaxEndsPerFrame = 64;
}  // namespace

void Animator::Reflect(Reflector& r) {
  r.field("entryState", entryState);
  r.field("states", states);
  r.field("transitions", transitions);
}

void Animator::Update() {
  Advance(world().Time().deltaTime);
}

void Animator::SetTrigger(std::string_view name) {
  triggers_.emplace(name);
  MediaJournal::NoteIfListened(*this, MediaJournal::Kind::Trigger, name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return triggers_.find(name) != triggers_.end();
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    bools_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

std::string_view Animator::CurrentState() const {
  const_cast<Animator*>(this)->EnsureStarted();
  return current_ >= 0 ? std::string_view(states[current_].name) : std::string_view();
}

void Animator::Play(std::string_view state) {
  EnsureStarted();
  const int index = FindState(state);
  if (index < 0) return Problem("has no state named " + std::string(state));
  Enter(index);
}

// Scene data is read after the component is created, so the entry state is found on first use.
void Animator::EnsureStarted() {
  if (started_ || states.empty()) return;
  started_ = true;
  const int entry = entryState.empty() ? 0 : FindState(entryState);
  if (entry < 0) Problem("has no state named " + entryState);
  Enter(entry < 0 ? 0 : entry);
}

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::Enter(int index) {
  current_ = index;
  stateTime_ = 0;
  ended_ = false;
  const AnimatorState& state = states[index];
  MediaJournal::NoteIfListened(*this, MediaJournal::Kind::State, state.name);
  if (!state.sprite) return;
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = state.sprite;
}

void Animator::Advance(double dt) {
  EnsureStarted();
  if (current_ < 0) return;
  TakeTransition();
  stateTime_ += dt;
  for (int ends = 0; !ended_ && stateTime_ >= states[current_].duration; ++ends) {
    if (ends == kMaxEndsPerFrame) return DropRunawayTime();
    EndCurrentState();
    // An end event may have switched this animator off or taken its object away.
    if (!IsActiveAndEnabled()) return;
  }
}

bool Animator::Holds(const AnimatorTransition& t) const {
  switch (t.condition) {
    case AnimatorCondition::Trigger:
      return IsTriggerSet(t.parameter);
    case AnimatorCondition::IfTrue:
      return GetBool(t.parameter);
    case AnimatorCondition::IfFalse:
      return !GetBool(t.parameter);
  }
  return false;
}

bool Animator::TakeTransition() {
  const std::string& here = states[current_].name;
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != here) continue;
    if (!Holds(t)) continue;
    const bool trigger = t.condition == AnimatorCondition::Trigger;
    // A bool that keeps holding would restart the state every frame.
    if (!trigger && t.to == here) continue;
    const int target = FindState(t.to);
    if (target < 0) {
      Problem("has no state named " + t.to);
      continue;
    }
    if (trigger) ResetTrigger(t.parameter);
    Enter(target);
    return true;
  }
  return false;
}

// Frames are short, so this only happens with states of (almost) no duration leading into each
// other; a looping state just skips the cycles it cannot show.
void Animator::DropRunawayTime() {
  const AnimatorState& state = states[current_];
  if (state.loop && state.duration > 0) {
    stateTime_ = std::fmod(stateTime_, static_cast<double>(state.duration));
    return;
  }
  Problem("stopped: its states end in a loop that takes no time");
  ended_ = true;
}

// The event fires after the next state is entered, so an operation that itself plays a state or
// sets a parameter has the last word.
void Animator::EndCurrentState() {
  const AnimatorState& state = states[current_];
  const std::string event = state.endEvent;
  const MethodArg arg = state.EventArg();
  const double over = stateTime_ - state.duration;
  const int next = state.next.empty() ? -1 : FindState(state.next);
  if (!state.next.empty() && next < 0) Problem("has no state named " + state.next);
  if (state.loop && state.duration > 0) {
    stateTime_ = over;
  } else if (next >= 0) {
    Enter(next);
    stateTime_ = over;
  } else {
    ended_ = true;
  }
  FireEvent(event, arg);
}

void Animator::FireEvent(const std::string& event, const MethodArg& arg) {
  if (event.empty()) return;
  bool found = false;
  GameObject& owner = gameObject();
  const std::size_t count = owner.Components().size();  // components added by the event wait
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *owner.Components()[i];
    if (!c.IsAlive()) continue;
    const CallResult result = CallMethod(c, event, arg);
    if (result == CallResult::WrongArgument)
      Problem("event " + DescribeCall(event, arg) + " has the wrong argument for " +
              std::string(c.TypeName()));
    found = found || result != CallResult::NoSuchMethod;
  }
  if (!found) Problem("event " + DescribeCall(event, arg) + " names no operation of its object");
}

void Animator::Problem(const std::string& what) const {
  world().GetLog().Write("Animator on " + gameObject().name + " " + what);
}

}  // namespace dh
