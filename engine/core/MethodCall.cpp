/*
 * Turns a name and a tagged argument into a call on a component, and builds and prints such
 * arguments. CallMethod searches the list that ListMethods gathers afresh from the component on
 * each call. The kind tag says which one of a MethodArg's values counts.
 */
#include "engine/core/MethodCall.h"

#include "engine/core/Component.h"

namespace dh {

// The names must stay in ArgKind's declaration order, because a name's position is taken as the
// enum value: "Float" is at 2.
const EnumInfo& DhEnumInfo(ArgKind) {
  static const EnumInfo info = EnumInfo::FromList("None, Int, Float, Bool, String");
  return info;
}

CallResult CallMethod(Component& component, std::string_view name, const MethodArg& arg) {
  for (const MethodInfo& method : ListMethods(component)) {
    if (method.name != name) continue;
    // Kinds must be equal and nothing is converted, so an Int given to a Float operation is
    // refused. The first entry with the name decides; later ones are not tried.
    if (method.arg != arg.kind) return CallResult::WrongArgument;
    method.call(component, arg);
    return CallResult::Called;
  }
  return CallResult::NoSuchMethod;
}

MethodArg MakeMethodArg(ArgKind kind, int i, float f, bool b, const std::string& s) {
  MethodArg arg;
  arg.kind = kind;
  switch (kind) {
    case ArgKind::None:
      break;
    case ArgKind::Int:
      arg.i = i;
      break;
    case ArgKind::Float:
      arg.f = f;
      break;
    case ArgKind::Bool:
      arg.b = b;
      break;
    case ArgKind::String:
      arg.s = s;
      break;
  }
  return arg;
}

std::string DescribeCall(std::string_view name, const MethodArg& arg) {
  std::string text(name);
  switch (arg.kind) {
    case ArgKind::None:
      return text;
    case ArgKind::Int:
      return text + "(" + std::to_string(arg.i) + ")";
    // std::to_string prints six decimals, so 0.5 reads as "(0.500000)".
    case ArgKind::Float:
      return text + "(" + std::to_string(arg.f) + ")";
    case ArgKind::Bool:
      return text + (arg.b ? "(true)" : "(false)");
    case ArgKind::String:
      return text + "(\"" + arg.s + "\")";
  }
  return text;
}

}  // namespace dh
