/*
 * Checks that the operations named by button bindings and animation states exist and take the
 * argument given. CheckOperations picks the check by the component's type. Each check walks the
 * values already read into the component side by side with the JSON they came from: the values say
 * what would be called, the JSON says where to report it. A button's target type is looked up in
 * the registry, while an animator's events are looked up on the components of its own object.
 */
#include "engine/scene/OperationCheck.h"

#include <algorithm>
#include <cctype>

#include "engine/core/MethodCall.h"
#include "engine/media/Animator.h"
#include "engine/scene/Suggest.h"
#include "engine/ui/Button.h"

namespace dh {

namespace {

// Uses the enum value as an index into its reflected names, so the names must stand in value order
// from 0.
const char* ArgName(ArgKind kind) {
  return DhEnumInfo(kind).names[static_cast<int>(kind)].c_str();
}

// Where the list field `name` of the component was written, or null when the file left it out.
const FieldDraft* Written(const ComponentDraft& draft, std::string_view name) {
  // The result points into draft.fields and is good only as long as the draft is left unchanged.
  auto it = std::find_if(draft.fields.begin(), draft.fields.end(),
                         [&](const FieldDraft& f) { return f.name == name; });
  return it == draft.fields.end() ? nullptr : &*it;
}

// The place of entry `i` of a written list, and of its key when the entry has that key.
Where EntryPlace(const FieldDraft& list, std::size_t i, std::string_view key) {
  Where entry = list.where / i;
  const Json& value = (*list.value)[i];
  // A wrong "method" in entry 2 is reported at that key; if the entry left the key out, the place
  // is entry 2 itself.
  return value.is_object() && value.contains(key) ? entry / key : entry;
}

std::string ArgumentProblem(std::string_view method, ArgKind takes) {
  if (takes == ArgKind::None)
    return Quote(method) + " takes no argument; leave \"argKind\" out or make it \"None\"";
  std::string kind = ArgName(takes);
  // Only the first letter is lowered, so a kind named "Bool" asks for the field "boolArg".
  std::string field = std::string(1, static_cast<char>(std::tolower(kind[0]))) + kind.substr(1) + "Arg";
  return Quote(method) + " takes " + (takes == ArgKind::Int ? "an " : "a ") + kind +
         " argument; set \"argKind\": \"" + kind + "\" and \"" + field + "\"";
}

std::string OperationNames(const std::vector<MethodInfo>& methods) {
  std::string text;
  for (const MethodInfo& m : methods) text += (text.empty() ? "" : ", ") + std::string(m.name);
  return text.empty() ? "none" : text;
}

// An empty message means the call is fine; the key then says nothing, and ProblemOfCall may still
// fill it.
struct CallProblem {
  std::string key;  ///< the binding's key that is wrong
  std::string message;
};

// The problem with calling `method` with `arg` on a component of `type`; no message when none.
CallProblem ProblemOfCall(const std::string& type, const std::string& method, ArgKind arg,
                          const ComponentRegistry& registry) {
  // GameObject is answered here, before the registry is asked, with SetActive and its Bool
  // argument as the one accepted call.
  if (type == "GameObject") {
    if (method != "SetActive") return {"method", "GameObject has only the operation 'SetActive'"};
    return {"argKind", arg == ArgKind::Bool ? "" : ArgumentProblem(method, ArgKind::Bool)};
  }
  // A type not registered (yet) is not checked: content may be wired up before its code lands,
  // and the press then logs that the target has no such component.
  std::unique_ptr<Component> made = registry.Create(type);
  if (!made) return {};
  // The operations are listed from an instance, so one is made just for this check and dropped on
  // return.
  std::vector<MethodInfo> methods = ListMethods(*made);
  auto found =
      std::find_if(methods.begin(), methods.end(), [&](const MethodInfo& m) { return m.name == method; });
  if (found == methods.end()) {
    std::vector<std::string> names;
    for (const MethodInfo& m : methods) names.emplace_back(m.name);
    // A near match gives a short hint; without one the message lists all the operations the type
    // has.
    std::string close = ClosestName(method, names);
    return {"method", Quote(type) + " has no operation " + Quote(method) +
                          (close.empty() ? "; its operations are " + OperationNames(methods)
                                         : "; did you mean " + Quote(close) + "?")};
  }
  return {"argKind", found->arg == arg ? "" : ArgumentProblem(method, found->arg)};
}

void CheckButton(const Button& button, const ComponentDraft& draft, const ComponentRegistry& registry,
                 Problems& problems) {
  const FieldDraft* list = Written(draft, "onPress");
  if (!list || !list->value->is_array()) return;
  // Entry i of the component pairs with entry i of the JSON. Both sizes bound the loop, since the
  // two lists need not be equally long.
  for (std::size_t i = 0; i < button.onPress.size() && i < list->value->size(); ++i) {
    const ButtonBinding& b = button.onPress[i];
    const Json& written = (*list->value)[i];
    if (!written.is_object()) continue;
    // The target is judged by the JSON. A missing one does not end the entry, so a wrong operation
    // in the same binding is reported too.
    if (!written.contains("target") || written.at("target").is_null())
      problems.Add(list->where / i, "a press binding needs a \"target\", the object to call");
    if (b.component.empty() || b.method.empty()) {
      problems.Add(list->where / i, "a press binding needs a \"component\" type and a \"method\" to call");
      continue;
    }
    CallProblem problem = ProblemOfCall(b.component, b.method, b.argKind, registry);
    if (!problem.message.empty()) problems.Add(EntryPlace(*list, i, problem.key), problem.message);
  }
}

// The problem with the event `state` calls on the components of the animator's object, or empty.
std::string EventProblem(const AnimatorState& state, const std::vector<Component*>& sameObject) {
  std::vector<MethodInfo> offered;
  // One component with the right name and argument is enough. If one takes Int and a later one
  // takes none, a state without an argument passes; the mismatch noted here counts only when no
  // component fits.
  std::string wrongArgument;
  for (Component* c : sameObject)
    for (const MethodInfo& m : ListMethods(*c)) {
      offered.push_back(m);
      if (m.name != state.endEvent) continue;
      if (m.arg == state.argKind) return "";
      wrongArgument = ArgumentProblem(m.name, m.arg);
    }
  // A wrong argument is reported ahead of spelling hints, because the name itself was found.
  if (!wrongArgument.empty()) return wrongArgument;
  std::vector<std::string> names;
  for (const MethodInfo& m : offered) names.emplace_back(m.name);
  std::string close = ClosestName(state.endEvent, names);
  return "no component of this object has the operation " + Quote(state.endEvent) +
         (close.empty() ? "; its components' operations are " + OperationNames(offered)
                        : "; did you mean " + Quote(close) + "?");
}

void CheckAnimator(const Animator& animator, const ComponentDraft& draft,
                   const std::vector<Component*>& sameObject, Problems& problems) {
  const FieldDraft* list = Written(draft, "states");
  if (!list || !list->value->is_array()) return;
  for (std::size_t i = 0; i < animator.states.size() && i < list->value->size(); ++i) {
    // A state without an end event calls nothing, so there is nothing to check.
    if (animator.states[i].endEvent.empty()) continue;
    std::string problem = EventProblem(animator.states[i], sameObject);
    if (!problem.empty()) problems.Add(EntryPlace(*list, i, "endEvent"), problem);
  }
}

}  // namespace

void CheckOperations(Component& component, const ComponentDraft& draft,
                     const std::vector<Component*>& sameObject, const ComponentRegistry& registry,
                     Problems& problems) {
  // Components that are neither a Button nor an Animator pass through without a check.
  if (auto* button = dynamic_cast<Button*>(&component)) CheckButton(*button, draft, registry, problems);
  if (auto* animator = dynamic_cast<Animator*>(&component))
    CheckAnimator(*animator, draft, sameObject, problems);
}

}  // namespace dh
