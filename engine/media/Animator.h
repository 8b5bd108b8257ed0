#pragma once
// A small state machine standing in for animations: states with durations, transitions on
// trigger and bool parameters, and events at state ends that call a named operation on the
// components of the same object (doors switch their colliders, lifts change scene, deliveries
// arrive). Each frame (in Update, while enabled) the animator takes at most one transition, then
// lets the current state's time run; a long frame may end several states in a row.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AnimatorState.h"

namespace dh {

/// Plays the object's animation states and fires their end events.
class Animator : public Component {
  DH_COMPONENT(Animator)
  std::string entryState;  ///< empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  void Reflect(Reflector& r) override;
  void Update() override;

  /// A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  ///< false when never set

  /// Name of the current state; empty when there are no states.
  std::string_view CurrentState() const;
  double StateTime() const { return stateTime_; }
  /// Enters a state at once, from its start; unknown names are logged and ignored.
  void Play(std::string_view state);
  /// Runs the machine for `dt` seconds now (Update does this with the frame time).
  void Advance(double dt);

 private:
  void EnsureStarted();
  int FindState(std::string_view name) const;
  void Enter(int index);
  bool TakeTransition();
  bool Holds(const AnimatorTransition& t) const;
  void EndCurrentState();
  void DropRunawayTime();
  void FireEvent(const std::string& event, const MethodArg& arg);
  void Problem(const std::string& what) const;

  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  int current_ = -1;
  double stateTime_ = 0;
  bool ended_ = false;
  bool started_ = false;
};

}  // namespace dh
