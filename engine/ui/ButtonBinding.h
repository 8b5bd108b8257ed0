#pragma once
#include <string>

#include "engine/core/MethodCall.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace dh {

class GameObject;

/// One thing a button press does: call `method` on the component of type `component` on `target`,
/// with the argument of kind `argKind`. The component "GameObject" stands for the object itself,
/// whose operation is SetActive(bool).
struct ButtonBinding {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  ArgKind argKind = ArgKind::None;
  int intArg = 0;
  float floatArg = 0;
  bool boolArg = false;
  std::string stringArg;

  MethodArg Arg() const { return MakeMethodArg(argKind, intArg, floatArg, boolArg, stringArg); }
  void Reflect(Reflector& r);
};

}  // namespace dh
