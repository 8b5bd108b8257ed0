#pragma once
#include <memory>
#include <string>

#include "engine/core/MethodCall.h"
#include "engine/core/Reflect.h"

namespace dh {

struct Sprite;

/// One state of an animator, as scene data gives it. A state ends once `duration` seconds after it
/// was entered (a state of 0 s ends in the frame it is entered); at its end the animator calls
/// `endEvent` (if named) on the components of its object, then enters `next` (if named). A looping
/// state of positive duration ends again after every cycle.
struct AnimatorState {
  std::string name;
  float duration = 0;  ///< seconds
  bool loop = false;
  std::string next;      ///< entered when the state ends; empty stays in the state
  std::string endEvent;  ///< bindable operation called when the state ends; empty calls nothing
  ArgKind argKind = ArgKind::None;
  int intArg = 0;
  float floatArg = 0;
  bool boolArg = false;
  std::string stringArg;
  std::shared_ptr<const Sprite> sprite;  ///< shown by the object's sprite renderer; null leaves it

  MethodArg EventArg() const { return MakeMethodArg(argKind, intArg, floatArg, boolArg, stringArg); }
  void Reflect(Reflector& r);
};

DH_ENUM(AnimatorCondition, Trigger, IfTrue, IfFalse)

/// Leaves a state (or any state, when `from` is empty) for `to` when a parameter asks for it:
/// a trigger that is set (and is used up by the transition), or a bool that is true or false.
struct AnimatorTransition {
  std::string from;  ///< empty: any state
  std::string to;
  std::string parameter;
  AnimatorCondition condition = AnimatorCondition::Trigger;

  void Reflect(Reflector& r);
};

}  // namespace dh
