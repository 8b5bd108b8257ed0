/*
 * Gathers what a component or record lists about itself and copies such listings from one instance
 * to another. A FieldCollector is passed to Reflect and records typed views that point into the
 * live object, so writing through a view changes the object itself. CopyFields pairs two listings
 * by position and hands each pair to CopyValue, which recurses through lists and records until it
 * reaches plain values. References are redirected through the CloneMap on the way.
 */
#include "engine/core/Reflect.h"

#include "engine/core/Component.h"

namespace dh {

// Compares case-sensitively and returns the first match, whose position serves as the enum value.
int EnumInfo::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Splits at commas and trims spaces and newlines. For "None, Int" the first item ends at 4, the
// next starts at 5 as " Int" and is trimmed, and pos then becomes 10, past the length of 9, which
// ends the loop.
EnumInfo EnumInfo::FromList(std::string_view list) {
  EnumInfo info;
  std::size_t pos = 0;
  while (pos <= list.size()) {
    std::size_t comma = list.find(',', pos);
    if (comma == std::string_view::npos) comma = list.size();
    std::string_view item = list.substr(pos, comma - pos);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\n')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\n')) item.remove_suffix(1);
    // Blank items are dropped, so a trailing comma adds no name.
    if (!item.empty()) info.names.emplace_back(item);
    pos = comma + 1;
  }
  return info;
}

namespace {

// Keeps names as views, so the text passed by Reflect must outlive the collected lists.
class FieldCollector : public Reflector {
 public:
  std::vector<std::pair<std::string_view, FieldRef>> fields;
  std::vector<MethodInfo> methods;
  std::vector<std::pair<std::string_view, std::string_view>> computed;
  void Field(std::string_view name, const FieldRef& f) override { fields.emplace_back(name, f); }
  void Method(const MethodInfo& m) override { methods.push_back(m); }
  void Computed(std::string_view name, std::string_view how) override { computed.emplace_back(name, how); }
};

// Declared ahead because CopyRecord and CopyValue call each other for nested data.
void CopyValue(const FieldRef& from, const FieldRef& to, const CloneMap& map);

void CopyRecord(void* from, void* to, void (*reflect)(void*, Reflector&), const CloneMap& map) {
  auto a = ListFields(from, reflect);
  auto b = ListFields(to, reflect);
  // Fields are matched by position and not by name, so both sides must list the same fields in the
  // same order.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) CopyValue(a[i].second, b[i].second, map);
}

void CopyValue(const FieldRef& from, const FieldRef& to, const CloneMap& map) {
  // Only the source's kind is examined. As<T>() casts without checking, so the target must be of
  // the same kind.
  switch (from.kind) {
    case FieldKind::Bool:
      to.As<bool>() = from.As<bool>();
      break;
    case FieldKind::Int:
      to.As<int>() = from.As<int>();
      break;
    case FieldKind::Float:
      to.As<float>() = from.As<float>();
      break;
    case FieldKind::Double:
      to.As<double>() = from.As<double>();
      break;
    case FieldKind::String:
      to.As<std::string>() = from.As<std::string>();
      break;
    case FieldKind::Vec2:
      to.As<Vec2>() = from.As<Vec2>();
      break;
    case FieldKind::Vec3:
      to.As<Vec3>() = from.As<Vec3>();
      break;
    case FieldKind::Color:
      to.As<Color>() = from.As<Color>();
      break;
    case FieldKind::Enum:
      to.Enum().set(to.ptr, from.Enum().get(from.ptr));
      break;
    case FieldKind::ObjectRef: {
      // A destroyed target reads as null here and is copied as null, without asking the map.
      GameObject* target = from.As<Ref<GameObject>>().Get();
      to.As<Ref<GameObject>>() = target ? map.object(target) : nullptr;
      break;
    }
    case FieldKind::ComponentRef: {
      Component* target = from.ComponentRef().get(from.ptr);
      // The map's answer goes through assign, which checks the type: a component the field does
      // not accept leaves the field unchanged.
      to.ComponentRef().assign(to.ptr, target ? map.component(target) : nullptr);
      break;
    }
    case FieldKind::Asset: {
      // Assets are shared and immutable: copying the pointer is enough.
      to.Asset().assign(to.ptr, from.Asset().share(from.ptr));
      break;
    }
    case FieldKind::List: {
      std::size_t n = from.List().size(from.ptr);
      // Sizes the target before any element view is taken, because growing a vector can move its
      // elements. A fixed-size array of another length refuses, and its contents are then left
      // alone.
      if (!to.List().resize(to.ptr, n)) break;
      for (std::size_t i = 0; i < n; ++i)
        CopyValue(from.List().at(from.ptr, i), to.List().at(to.ptr, i), map);
      break;
    }
    case FieldKind::Record:
      CopyRecord(from.ptr, to.ptr, from.Record().reflect, map);
      break;
  }
}

}  // namespace

// Works on an untyped pointer, so target must be the very type that reflect casts it to. Unlike
// the component overload, it applies no deferred changes.
std::vector<std::pair<std::string_view, FieldRef>> ListFields(void* target,
                                                              void (*reflect)(void*, Reflector&)) {
  FieldCollector collector;
  reflect(target, collector);
  // The member has to be moved explicitly; returning it by name would copy the vector.
  return std::move(collector.fields);
}

std::vector<std::pair<std::string_view, FieldRef>> ListFields(Component& component) {
  // Whoever lists the fields reads or writes them next: nothing may be owed meanwhile.
  detail::ApplyDeferredChangesOf(&component);
  FieldCollector collector;
  component.Reflect(collector);
  return std::move(collector.fields);
}

// Walks the whole Reflect and discards the fields. It does not apply deferred changes, as no field
// value is handed out.
std::vector<MethodInfo> ListMethods(Component& component) {
  FieldCollector collector;
  component.Reflect(collector);
  return std::move(collector.methods);
}

std::vector<std::pair<std::string_view, std::string_view>> ListComputed(Component& component) {
  FieldCollector collector;
  component.Reflect(collector);
  return std::move(collector.computed);
}

// Both lists are taken before the first write, so changes owed on either component are applied
// first and cannot later land on top of the copied values. The views of `to` stay usable while its
// lists are resized, since that moves a list's elements and not the list object.
void CopyFields(Component& from, Component& to, const CloneMap& map) {
  auto a = ListFields(from);
  auto b = ListFields(to);
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) CopyValue(a[i].second, b[i].second, map);
}

}  // namespace dh
