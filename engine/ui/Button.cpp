/*
 * Runs a button's bindings when it is pressed and joins or leaves UiSystem as the button is
 * enabled or disabled. Press hands each binding to Call, which resolves the target object, then
 * the component by type name, then the method. A step that fails goes to Problem, which logs it,
 * and the next binding still runs.
 */
#include "engine/ui/Button.h"

#include "engine/core/SystemMembership.h"
#include "engine/ui/UiSystem.h"

namespace dh {

void ButtonBinding::Reflect(Reflector& r) {
  r.field("target", target);
  r.field("component", component);
  r.field("method", method);
  r.field("argKind", argKind);
  r.field("intArg", intArg);
  r.field("floatArg", floatArg);
  r.field("boolArg", boolArg);
  r.field("stringArg", stringArg);
}

void Button::Reflect(Reflector& r) {
  r.field("interactable", interactable);
  r.field("onPress", onPress);
}

void Button::OnEnable() {
  JoinSystem<UiSystem>(*this);
}

void Button::OnDisable() {
  LeaveSystem<UiSystem>(*this);
}

void Button::Press() {
  // Checked once per press: a binding that turns interactable off does not stop the bindings after
  // it.
  if (!interactable || !IsActiveAndEnabled()) return;
  // A called operation may change this list (or the button): walk a copy.
  const std::vector<ButtonBinding> bindings = onPress;
  for (std::size_t i = 0; i < bindings.size(); ++i) Call(bindings[i], i);
}

// Returns the first living component of that exact type name; with several of one type the later
// ones cannot be reached by a binding. Null when there is none.
static Component* FindComponent(const GameObject& target, const std::string& typeName) {
  for (const auto& c : target.Components())
    if (c->IsAlive() && c->TypeName() == typeName) return c.get();
  return nullptr;
}

void Button::Call(const ButtonBinding& binding, std::size_t index) {
  GameObject* target = binding.target.Get();
  if (!target) return Problem(index, binding, "has no target object");
  const MethodArg arg = binding.Arg();
  // The object itself is not among its components, so this name is handled before the search. Only
  // SetActive with a Bool argument is accepted; any other method or argument kind is logged.
  if (binding.component == "GameObject") {
    if (binding.method != "SetActive" || arg.kind != ArgKind::Bool)
      return Problem(index, binding, "names no operation of GameObject");
    return target->SetActive(arg.b);
  }
  Component* component = FindComponent(*target, binding.component);
  if (!component) return Problem(index, binding, "names a component that " + target->name + " does not have");
  // CallMethod reports a mismatch as a result, which lets the log tell a wrong method name from a
  // wrong argument kind.
  switch (CallMethod(*component, binding.method, arg)) {
    case CallResult::Called:
      return;
    case CallResult::NoSuchMethod:
      return Problem(index, binding, "names no operation of " + binding.component);
    case CallResult::WrongArgument:
      return Problem(index, binding, "gives the wrong kind of argument");
  }
}

// The index counts from 0 and the log from 1, so bindings[0] is reported as "press binding 1".
void Button::Problem(std::size_t index, const ButtonBinding& binding, const std::string& what) {
  world().GetLog().Write("Button " + gameObject().name + ": press binding " + std::to_string(index + 1) +
                         " (" + binding.component + "." + DescribeCall(binding.method, binding.Arg()) + ") " +
                         what);
}

}  // namespace dh
