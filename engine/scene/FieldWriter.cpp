/*
 * Turns reflected fields into JSON by recursion: WriteFields builds an object by calling Write for
 * each field, and Write calls itself for list entries and WriteFields for records. References
 * become text through the path function given at construction, so this code does not need to know
 * how objects are named.
 */
#include "engine/scene/FieldWriter.h"

#include "engine/core/Component.h"

namespace dh {

Json FieldWriter::WriteFields(const std::vector<std::pair<std::string_view, FieldRef>>& fields) const {
  Json out = Json::object();
  for (const auto& [name, field] : fields) out[std::string(name)] = Write(field);
  return out;
}

std::string FieldWriter::ComponentPath(const Component& component) const {
  const GameObject& owner = component.gameObject();
  int nth = 0, count = 0;
  // Counts from 1 over living components of the same type only. If the second of three is dead,
  // the third is written as "[2]"; the first gets no index.
  for (const auto& c : owner.Components()) {
    if (c->TypeName() != component.TypeName() || !c->IsAlive()) continue;
    ++count;
    if (c.get() == &component) nth = count;
  }
  std::string path = pathOf_(owner) + ":" + std::string(component.TypeName());
  if (nth > 1) path += "[" + std::to_string(nth) + "]";
  return path;
}

Json FieldWriter::Write(const FieldRef& field) const {
  switch (field.kind) {
    case FieldKind::Bool:
      return field.As<bool>();
    case FieldKind::Int:
      return field.As<int>();
    case FieldKind::Float:
      // A bare float would be widened to double and 0.1f written as 0.10000000149011612.
      return FloatToJson(field.As<float>());
    case FieldKind::Double:
      return field.As<double>();
    case FieldKind::String:
      return field.As<std::string>();
    case FieldKind::Vec2:
      return Vec2ToJson(field.As<Vec2>());
    case FieldKind::Vec3:
      return Vec3ToJson(field.As<Vec3>());
    case FieldKind::Color:
      return ColorToJson(field.As<Color>());
    case FieldKind::Enum: {
      const EnumInfo& info = field.Enum().info();
      int index = field.Enum().get(field.ptr);
      if (index < 0 || index >= static_cast<int>(info.names.size())) return index;  // a value without a name
      return info.names[index];
    }
    case FieldKind::ObjectRef: {
      // A reference without a target is written as null, which FieldReader takes as clearing the
      // field.
      GameObject* target = field.As<Ref<GameObject>>().Get();
      return target ? Json(pathOf_(*target)) : Json(nullptr);
    }
    case FieldKind::ComponentRef: {
      Component* target = field.ComponentRef().get(field.ptr);
      // The living check must come before ComponentPath, which skips dead components and would
      // give one a path without an index.
      return target && target->IsAlive() ? Json(ComponentPath(*target)) : Json(nullptr);
    }
    case FieldKind::Asset: {
      if (!field.Asset().get(field.ptr)) return nullptr;
      return field.Asset().name(field.ptr);
    }
    case FieldKind::List: {
      Json out = Json::array();
      std::size_t n = field.List().size(field.ptr);
      for (std::size_t i = 0; i < n; ++i) out.push_back(Write(field.List().at(field.ptr, i)));
      return out;
    }
    case FieldKind::Record:
      return WriteFields(ListFields(field.ptr, field.Record().reflect));
  }
  return nullptr;
}

}  // namespace dh
