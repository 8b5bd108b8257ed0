#pragma once
// Calling a bindable operation by name, as scene data asks for it: button presses and animation
// events name an operation and give at most one argument. The argument kind given must match the
// operation's own; a mismatch is a mistake in the scene, reported to the caller, not guessed at.
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"

namespace dh {

class Component;

/// Scene files write argument kinds by name: "None", "Int", "Float", "Bool", "String".
const EnumInfo& DhEnumInfo(ArgKind);

enum class CallResult { Called, NoSuchMethod, WrongArgument };

/// Calls the operation `name` that `component` lists in its Reflect.
CallResult CallMethod(Component& component, std::string_view name, const MethodArg& arg);

/// The argument a scene record gives: only the value of `kind` is used.
MethodArg MakeMethodArg(ArgKind kind, int i, float f, bool b, const std::string& s);

/// A readable form of a call for log lines: "Open", "SetFloor(3)", "Say(\"hi\")".
std::string DescribeCall(std::string_view name, const MethodArg& arg);

}  // namespace dh
