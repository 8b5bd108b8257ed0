/*
 * Matches JSON values to a type's fields by name and stores each one that passes its field's
 * check. ReadFields and ReadRecord both go through ReadNamed, which finds the field and calls
 * Read; Read picks a reader by field kind. Lists and records come back into Read for their
 * entries, so nesting of any depth takes the same path. Along the way `label` grows into the full
 * name shown in messages, and `where` follows it through the JSON. Failures go to the shared
 * `problems_` list and reading carries on, so one pass can report several mistakes.
 */
#include "engine/scene/FieldReader.h"

#include <algorithm>

#include "engine/scene/Suggest.h"

namespace dh {

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text.empty() ? "none" : text;
}

// The size test has to come first: for a shorter text the subtraction would wrap around and substr
// would throw.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Matching is case-sensitive: "shadowSortingLayer" counts, but plain "sortingLayer" does not,
// because of its small s.
bool IsSortingLayerField(std::string_view name) {
  return name == "sortingLayerName" || EndsWith(name, "LayerName") || EndsWith(name, "SortingLayer");
}

// Returns void so that the readers can write `return Wrong(...)` and leave before they assign
// anything.
void FieldReader::Wrong(const std::string& label, const Where& where, const std::string& needs,
                        const Json& value) {
  problems_.Add(where, Quote(label) + " needs " + needs + ", not " + DescribeJson(value));
}

void FieldReader::ReadFields(const std::vector<std::pair<std::string_view, FieldRef>>& fields,
                             const std::vector<FieldDraft>& values, std::string_view owner) {
  ReadNamed(fields, values, std::string(owner), "");
}

void FieldReader::ReadNamed(const std::vector<std::pair<std::string_view, FieldRef>>& fields,
                            const std::vector<FieldDraft>& values, const std::string& owner,
                            const std::string& labelPrefix) {
  for (const FieldDraft& value : values) {
    auto field =
        std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == value.name; });
    // A note for the reader, as everywhere in scene files, unless the type has a field of the name.
    if (field == fields.end() && value.name == "comment") continue;
    // An unknown name costs only its own value; the loop goes on with the rest. The message offers
    // the closest known name, or lists every field when ClosestName finds none.
    if (field == fields.end()) {
      std::vector<std::string> known;
      for (const auto& f : fields) known.emplace_back(f.first);
      std::string close = ClosestName(value.name, known);
      problems_.Add(value.where, owner + " has no field " + Quote(value.name) +
                                     (close.empty() ? "; its fields are " + JoinNames(known)
                                                    : "; did you mean " + Quote(close) + "?"));
      continue;
    }
    // The label carries the path and the name stays bare: `size` inside a record `shape` has the
    // label "shape.size" but the name "size", which is what the sorting layer test needs.
    Read(labelPrefix + value.name, value.name, field->second, *value.value, value.where);
  }
}

void FieldReader::Read(const std::string& label, std::string_view name, const FieldRef& field,
                       const Json& value, const Where& where) {
  switch (field.kind) {
    case FieldKind::String:
      ReadText(label, name, field, value, where);
      break;
    case FieldKind::Enum:
      ReadEnum(label, field, value, where);
      break;
    case FieldKind::Asset:
      ReadAsset(label, field, value, where);
      break;
    case FieldKind::List:
      ReadList(label, name, field, value, where);
      break;
    case FieldKind::Record:
      ReadRecord(label, field, value, where);
      break;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      // Null needs no target to exist, so it clears the reference here instead of waiting for the
      // handler.
      if (value.is_null()) {
        if (field.kind == FieldKind::ObjectRef) field.As<Ref<GameObject>>() = nullptr;
        if (field.kind == FieldKind::ComponentRef) field.ComponentRef().assign(field.ptr, nullptr);
      } else if (onReference) {
        onReference(label, field, value, where);
      }
      break;
    default:
      ReadScalar(label, field, value, where);
      break;
  }
}

void FieldReader::ReadScalar(const std::string& label, const FieldRef& field, const Json& value,
                             const Where& where) {
  switch (field.kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return Wrong(label, where, "true or false", value);
      field.As<bool>() = value.get<bool>();
      return;
    case FieldKind::Int: {
      // 3.0 is accepted as 3, while 3.5 or a number outside the range of int is a problem.
      auto v = JsonToInt(value);
      if (!v) return Wrong(label, where, "a whole number", value);
      field.As<int>() = *v;
      return;
    }
    case FieldKind::Float: {
      auto v = JsonToFloat(value);
      if (!v) return Wrong(label, where, "a number", value);
      field.As<float>() = *v;
      return;
    }
    case FieldKind::Double:
      if (!value.is_number()) return Wrong(label, where, "a number", value);
      field.As<double>() = value.get<double>();
      return;
    case FieldKind::Vec2: {
      auto v = JsonToVec2(value);
      if (!v) return Wrong(label, where, "a list of 2 numbers [x, y]", value);
      field.As<Vec2>() = *v;
      return;
    }
    case FieldKind::Vec3: {
      // Two numbers set z to 0 rather than keeping the field's earlier z: [1, 2] over (5, 5, 5)
      // gives (1, 2, 0).
      auto v = JsonToVec3(value);
      if (!v) return Wrong(label, where, "a list of 2 or 3 numbers [x, y, z]", value);
      field.As<Vec3>() = *v;
      return;
    }
    case FieldKind::Color: {
      auto v = JsonToColor(value);
      if (!v)
        return Wrong(label, where, "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1", value);
      field.As<Color>() = *v;
      return;
    }
    // Read sends the other kinds elsewhere. A new kind missing from both switches would end up
    // here, its value ignored without a problem.
    default:
      return;
  }
}

void FieldReader::ReadText(const std::string& label, std::string_view name, const FieldRef& field,
                           const Json& value, const Where& where) {
  if (!value.is_string()) return Wrong(label, where, "text", value);
  std::string text = value.get<std::string>();
  bool known = std::find(sortingLayers_.begin(), sortingLayers_.end(), text) != sortingLayers_.end();
  // Empty text passes even for a sorting layer field, so a field can be left without a layer name.
  if (IsSortingLayerField(name) && !text.empty() && !known) {
    problems_.Add(where, Quote(label) + " names the sorting layer " + Quote(text) +
                             ", which the build's \"sortingLayers\" does not list" +
                             DidYouMean(text, sortingLayers_));
    return;
  }
  field.As<std::string>() = std::move(text);
}

void FieldReader::ReadEnum(const std::string& label, const FieldRef& field, const Json& value,
                           const Where& where) {
  const EnumInfo& info = field.Enum().info();
  // Only names are accepted; a number is refused even if it would be a valid index. The -1 sends
  // values that are not text down the same failure path as unknown names.
  int index = value.is_string() ? info.IndexOf(value.get<std::string>()) : -1;
  if (index >= 0) return field.Enum().set(field.ptr, index);
  // Wrong would describe a misspelt name merely as "text", so the message is built here to quote
  // it.
  std::string given = value.is_string() ? Quote(value.get<std::string>()) : DescribeJson(value);
  problems_.Add(where, Quote(label) + " needs one of " + JoinNames(info.names) + ", not " + given);
}

void FieldReader::ReadAsset(const std::string& label, const FieldRef& field, const Json& value,
                            const Where& where) {
  std::string kind(field.Asset().kind);
  if (value.is_null()) return field.Asset().assign(field.ptr, nullptr);
  if (!value.is_string()) return Wrong(label, where, "the name of a " + kind + ", or null", value);
  // The pointer found is untyped, so looking it up under the field's own kind is what keeps an
  // asset of another kind out of the field.
  std::shared_ptr<const void> asset = assets_.Find(kind, value.get<std::string>());
  if (!asset) {
    problems_.Add(where, Quote(label) + " names the " + kind + " " + Quote(value.get<std::string>()) +
                             ", which the build's \"" + kind + "s\" table does not have" +
                             DidYouMean(value.get<std::string>(), assets_.Names(kind)));
    return;
  }
  field.Asset().assign(field.ptr, std::move(asset));
}

void FieldReader::ReadList(const std::string& label, std::string_view name, const FieldRef& field,
                           const Json& value, const Where& where) {
  const ListOps& list = field.List();
  if (!value.is_array()) return Wrong(label, where, "a list", value);
  // The list takes its new length before any entry is read, since `at` needs the entries to be
  // there. A refused resize means the length is fixed, and the message gives that length.
  if (!list.resize(field.ptr, value.size())) {
    problems_.Add(where, Quote(label) + " needs exactly " + std::to_string(list.size(field.ptr)) +
                             " entries, not " + std::to_string(value.size()));
    return;
  }
  // Entries keep the list's own name, so each text in a list named like a sorting layer field is
  // checked too. Entry 2 of `points` gets the label "points[2]", and a bad entry does not stop
  // those after it.
  for (std::size_t i = 0; i < value.size(); ++i)
    Read(label + "[" + std::to_string(i) + "]", name, list.at(field.ptr, i), value[i], where / i);
}

void FieldReader::ReadRecord(const std::string& label, const FieldRef& field, const Json& value,
                             const Where& where) {
  if (!value.is_object()) return Wrong(label, where, "an object of fields", value);
  // The drafts hold pointers into `value`, so they must not outlive this call.
  std::vector<FieldDraft> values;
  for (const auto& [key, v] : value.items()) values.push_back({key, &v, where / key});
  // The fields are listed from the record in place, so keys that are absent leave their fields
  // unchanged.
  ReadNamed(ListFields(field.ptr, field.Record().reflect), values, Quote(label), label + ".");
}

}  // namespace dh
