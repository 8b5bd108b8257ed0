/*
 * Writes a Markdown reference of the types a registry knows, by making one fresh instance of each
 * and reading its reflected fields. FieldCatalogue walks asset kinds and then component types;
 * Table starts a table, and Row and Rows call each other to descend into records and lists of
 * records. Because the instances are fresh, the values found in them are the defaults. Looking
 * into a list may resize it for a moment, so the functions here are meant for such throwaway
 * instances, not for objects in use.
 */
#include "engine/scene/FieldCatalogue.h"

#include <algorithm>
#include <memory>

#include "engine/scene/FieldReader.h"
#include "engine/scene/FieldWriter.h"

namespace dh {

namespace {

using Fields = std::vector<std::pair<std::string_view, FieldRef>>;
using Marks = std::vector<std::pair<std::string_view, std::string_view>>;

std::string Code(std::string_view text) {
  return "`" + std::string(text) + "`";
}

// A table cell may not hold '|'.
std::string Cell(std::string text) {
  // The search resumes two characters on, past the backslash and the bar just written; resuming
  // sooner would find the same bar again and never end. For "a|b" the bar at 1 is escaped and the
  // search goes on from 3.
  for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2))
    text.replace(at, 1, "\\|");
  return text;
}

std::string DefaultOf(const FieldRef& field) {
  FieldWriter writer([](const GameObject&) { return std::string(); });
  return Code(writer.Write(field).dump());
}

// Calls `fn` with an element of the list. An empty list (the usual default) has none to show, so
// it is grown by one for the call and shrunk back; the catalogue works on fresh instances only.
template <class Fn>
void WithElement(const FieldRef& list, Fn&& fn) {
  const ListOps& ops = list.List();
  std::size_t size = ops.size(list.ptr);
  // A list of fixed size may refuse to grow; then `grown` is false, `fn` is not called for an
  // empty list, and nothing is shrunk back.
  bool grown = size == 0 && ops.resize(list.ptr, 1);
  if (ops.size(list.ptr) > 0) fn(ops.at(list.ptr, 0));
  if (grown) ops.resize(list.ptr, 0);
}

// Declared ahead because Row and Rows call each other. The default argument belongs here only; C++
// does not allow it to be repeated at the definition.
void Rows(const Fields& fields, const std::string& prefix, std::string& out, const Marks& computed = {});

bool IsMarked(const Marks& marks, std::string_view name) {
  return std::any_of(marks.begin(), marks.end(), [&](const auto& mark) { return mark.first == name; });
}

void Row(std::string_view name, const FieldRef& field, const std::string& prefix, std::string& out,
         const Marks& computed = {}) {
  std::string shown = prefix + std::string(name);
  // A record's default is the defaults of its fields, listed below it.
  std::string fallback = field.kind == FieldKind::Record ? "" : DefaultOf(field);
  std::string value = DescribeFieldValue(name, field);
  if (IsMarked(computed, name)) value += "; **set by the game**";
  out += "| " + Code(shown) + " | " + Cell(value) + " | " + Cell(fallback) + " |\n";
  // Nested rows carry their path: a field x in a record `area` is shown as `area.x`, and in a list
  // of records `points` as `points[].x`. The marks are not passed down, because they hold names of
  // the component's top-level fields, which a nested field might share.
  if (field.kind == FieldKind::Record) Rows(ListFields(field.ptr, field.Record().reflect), shown + ".", out);
  if (field.kind == FieldKind::List)
    WithElement(field, [&](const FieldRef& element) {
      if (element.kind == FieldKind::Record)
        Rows(ListFields(element.ptr, element.Record().reflect), shown + "[].", out);
    });
}

void Rows(const Fields& fields, const std::string& prefix, std::string& out, const Marks& computed) {
  for (const auto& [name, field] : fields) Row(name, field, prefix, out, computed);
}

// The fields point into the instance they were listed from, so the caller must keep it alive until
// this returns.
void Table(const Fields& fields, std::string& out, const Marks& computed = {}) {
  if (fields.empty()) {
    out += "No fields.\n";
    return;
  }
  out += "| field | value | default |\n|---|---|---|\n";
  Rows(fields, "", out, computed);
}

// Fields the component sets itself: a value a scene writes there is replaced, so say so first.
void ComputedList(const Marks& computed, std::string& out) {
  if (computed.empty()) return;
  out += "Set by the game itself (a value written in a scene is replaced):\n\n";
  for (const auto& [name, how] : computed) out += "- " + Code(name) + ": " + std::string(how) + "\n";
  out += "\n";
}

const char* ArgName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::String:
      return "string";
  }
  return "";
}

// Writes each method with its argument type in brackets, such as `Name(float)`, or empty brackets
// when it takes none. Components without methods get no heading.
void Operations(Component& component, std::string& out) {
  std::vector<MethodInfo> methods = ListMethods(component);
  if (methods.empty()) return;
  out += "\nOperations (for button bindings and animation events):";
  for (std::size_t i = 0; i < methods.size(); ++i)
    out += std::string(i ? "," : "") + " " +
           Code(std::string(methods[i].name) + "(" + ArgName(methods[i].arg) + ")");
  out += "\n";
}

}  // namespace

std::string DescribeFieldValue(std::string_view name, const FieldRef& field) {
  switch (field.kind) {
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::Int:
      return "whole number";
    case FieldKind::Float:
    case FieldKind::Double:
      return "number";
    case FieldKind::String:
      return IsSortingLayerField(name) ? "sorting layer name" : "text";
    case FieldKind::Vec2:
      return "[x, y]";
    case FieldKind::Vec3:
      return "[x, y] or [x, y, z]";
    case FieldKind::Color:
      return "colour";
    case FieldKind::Enum: {
      std::string text = "one of";
      const std::vector<std::string>& names = field.Enum().info().names;
      for (std::size_t i = 0; i < names.size(); ++i) text += std::string(i ? ", " : " ") + Code(names[i]);
      return text;
    }
    case FieldKind::ObjectRef:
      return "object reference";
    case FieldKind::ComponentRef: {
      std::string_view type = field.ComponentRef().typeName;
      return type == "Component" ? "component reference" : "reference to " + Code(type);
    }
    case FieldKind::Asset:
      return "name of a " + std::string(field.Asset().kind);
    case FieldKind::Record:
      return "object (fields below)";
    case FieldKind::List: {
      // This word stays when the list cannot provide an element to look at.
      std::string element = "values";
      WithElement(field, [&](const FieldRef& e) {
        // The list's own name is passed on, so a list of strings in a sorting layer field is
        // described as sorting layer names.
        element = e.kind == FieldKind::Record ? "objects (fields below)" : DescribeFieldValue(name, e);
      });
      // Whether a list is fixed is found by trying to grow it by one. If that works, the next line
      // takes the extra element off again, so an empty list goes from 0 to 1 and back. If it is
      // refused, the size is unchanged and is shown, as in "list of 4: number".
      bool fixed = !field.List().resize(field.ptr, field.List().size(field.ptr) + 1);
      if (!fixed) field.List().resize(field.ptr, field.List().size(field.ptr) - 1);
      return fixed ? "list of " + std::to_string(field.List().size(field.ptr)) + ": " + element
                   : "list of: " + element;
    }
  }
  return "";
}

std::string FieldCatalogue(const ComponentRegistry& registry) {
  std::string out =
      "# Scene types and their fields\n\nMade from the component registry and the reflection "
      "functions; see FORMAT.md for how values are written.\n";
  for (const std::string& kind : registry.AssetKinds()) {
    // The name comes from the registry's own list, so the lookup is used without a null check; the
    // same goes for Create below.
    const AssetKindInfo* info = registry.AssetKind(kind);
    out += "\n## Asset: " + kind + " (table \"" + kind + "s\" in build.json)\n\n";
    std::shared_ptr<void> asset = info->make();
    // A kind without a reflect function gives an empty field list, which Table shows as "No
    // fields."
    Table(info->reflect ? ListFields(asset.get(), info->reflect) : Fields{}, out);
  }
  for (const std::string& type : registry.TypeNames()) {
    std::unique_ptr<Component> component = registry.Create(type);
    out += "\n## " + type + "\n\n";
    // Kept in a variable because it is used twice: for the list above the table and to mark the
    // matching rows in it.
    const Marks computed = ListComputed(*component);
    ComputedList(computed, out);
    Table(ListFields(*component), out, computed);
    Operations(*component, out);
  }
  return out;
}

}  // namespace dh
