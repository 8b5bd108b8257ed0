#pragma once
// Field reflection. Every component lists its scene-settable fields and bindable operations once,
// in `Reflect(Reflector&)`; the scene loader, the state dump, the scene checker and cloning all walk
// that one list. A FieldRef is a typed view of one field; Reflector implementations decide what to
// do with it (read JSON into it, write it out, copy it into a clone).
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Deferred.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dh {

class Component;
class GameObject;
class Reflector;

enum class FieldKind {
  Bool,
  Int,
  Float,
  Double,
  String,
  Vec2,
  Vec3,
  Color,
  Enum,
  ObjectRef,
  ComponentRef,
  Asset,
  List,
  Record
};

/// Names of an enumeration's values, in value order (0, 1, 2, ...).
struct EnumInfo {
  std::vector<std::string> names;
  int IndexOf(std::string_view name) const;  ///< -1 when unknown
  static EnumInfo FromList(std::string_view commaSeparated);
};

struct FieldRef;

struct EnumOps {
  const EnumInfo& (*info)();
  int (*get)(const void*);
  void (*set)(void*, int);
};
struct ListOps {
  std::size_t (*size)(const void*);
  bool (*resize)(void*, std::size_t);  ///< false for fixed-size arrays asked for another size
  FieldRef (*at)(void*, std::size_t);
};
struct ComponentRefOps {
  std::string_view typeName;  ///< what the reference accepts
  Component* (*get)(const void*);
  bool (*assign)(void*, Component*);  ///< false when the component is not of the accepted type
};
struct AssetOps {
  std::string_view kind;  ///< "sprite", "sound", ...
  const void* (*get)(const void*);
  std::string (*name)(const void*);
  void (*assign)(void*, std::shared_ptr<const void>);
  std::shared_ptr<const void> (*share)(const void*);
};
struct RecordOps {
  void (*reflect)(void*, Reflector&);
};

/// A typed view of one reflected field.
struct FieldRef {
  FieldKind kind;
  void* ptr;
  const void* ops = nullptr;  // EnumOps, ListOps, ComponentRefOps, AssetOps or RecordOps by kind

  const EnumOps& Enum() const { return *static_cast<const EnumOps*>(ops); }
  const ListOps& List() const { return *static_cast<const ListOps*>(ops); }
  const ComponentRefOps& ComponentRef() const { return *static_cast<const ComponentRefOps*>(ops); }
  const AssetOps& Asset() const { return *static_cast<const AssetOps*>(ops); }
  const RecordOps& Record() const { return *static_cast<const RecordOps*>(ops); }
  template <class T>
  T& As() const {
    return *static_cast<T*>(ptr);
  }

  template <class T>
  static FieldRef Of(T& value);
};

/// Argument of a bindable operation (a button press or an animation event).
enum class ArgKind { None, Int, Float, Bool, String };
struct MethodArg {
  ArgKind kind = ArgKind::None;
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
};
struct MethodInfo {
  std::string_view name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

class Reflector {
 public:
  virtual ~Reflector() = default;
  virtual void Field(std::string_view name, const FieldRef& field) = 0;
  virtual void Method(const MethodInfo& method) {}
  /// Marks a listed field as one the game sets itself (the component when it is created or
  /// starts, or another part while it plays), so that the field list warns authors that a value
  /// written there is replaced; `how` says when and with what.
  virtual void Computed(std::string_view name, std::string_view how) {}

  template <class T>
  void field(std::string_view name, T& value) {
    Field(name, FieldRef::Of(value));
  }
  /// A deferred field is listed as its plain value: ListFields applies what is owed first.
  template <class T>
  void field(std::string_view name, Deferred<T>& value) {
    field(name, value.Raw());
  }
  template <class C, class... A>
  void method(std::string_view name, void (C::*fn)(A...));
  void computed(std::string_view name, std::string_view how) { Computed(name, how); }
};

// ---- enum names, found by argument-dependent lookup of DhEnumInfo(E) ----

/// Declares an enumeration together with the names the scene files use for its values.
/// Inside a class use DH_NESTED_ENUM, at namespace scope DH_ENUM.
#define DH_ENUM(Name, ...)                                                     \
  enum class Name { __VA_ARGS__ };                                             \
  inline const ::dh::EnumInfo& DhEnumInfo(Name) {                              \
    static const ::dh::EnumInfo info = ::dh::EnumInfo::FromList(#__VA_ARGS__); \
    return info;                                                               \
  }
#define DH_NESTED_ENUM(Name, ...)                                              \
  enum class Name { __VA_ARGS__ };                                             \
  friend const ::dh::EnumInfo& DhEnumInfo(Name) {                              \
    static const ::dh::EnumInfo info = ::dh::EnumInfo::FromList(#__VA_ARGS__); \
    return info;                                                               \
  }

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
// Lists of bools are deques: std::vector<bool> packs bits and cannot hand out a bool& per entry.
template <class T, class A>
struct IsVector<std::deque<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {
  using Element = T;
  static constexpr std::size_t size = N;
};
template <class T>
struct IsAsset : std::false_type {};
template <class T>
    struct IsAsset<std::shared_ptr<const T>> : std::bool_constant < requires {
  T::kAssetKind;
} > {
  using Asset = T;
};
template <class T>
concept HasReflect = requires(T& t, Reflector& r) {
  t.Reflect(r);
};

template <class E>
const EnumOps* EnumOpsFor() {
  static const EnumOps ops{[]() -> const EnumInfo& { return DhEnumInfo(E{}); },
                           [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); },
                           [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); }};
  return &ops;
}

template <class V>
const ListOps* ListOpsFor() {
  using Elem = typename V::value_type;
  static const ListOps ops{
      [](const void* p) { return static_cast<const V*>(p)->size(); },
      [](void* p, std::size_t n) {
        if constexpr (IsVector<V>::value) {
          static_cast<V*>(p)->resize(n);
          return true;
        } else {
          return n == std::tuple_size_v<V>;
        }
      },
      [](void* p, std::size_t i) { return FieldRef::Of<Elem>((*static_cast<V*>(p))[i]); }};
  return &ops;
}

template <class T>
std::string_view ComponentTypeName() {
  if constexpr (requires { T::kTypeName; }) {
    return T::kTypeName;
  } else {
    return "Component";
  }
}

template <class T>
const ComponentRefOps* ComponentRefOpsFor() {
  static const ComponentRefOps ops{
      ComponentTypeName<T>(),
      [](const void* p) -> Component* { return static_cast<const Ref<T>*>(p)->Get(); },
      [](void* p, Component* c) {
        T* typed = c ? dynamic_cast<T*>(c) : nullptr;
        if (c && !typed) return false;
        *static_cast<Ref<T>*>(p) = typed;
        return true;
      }};
  return &ops;
}

template <class A>
const AssetOps* AssetOpsFor() {
  using Ptr = std::shared_ptr<const A>;
  static const AssetOps ops{
      A::kAssetKind, [](const void* p) -> const void* { return static_cast<const Ptr*>(p)->get(); },
      [](const void* p) {
        const Ptr& a = *static_cast<const Ptr*>(p);
        return a ? a->name : std::string();
      },
      [](void* p, std::shared_ptr<const void> v) {
        *static_cast<Ptr*>(p) = std::static_pointer_cast<const A>(v);
      },
      [](const void* p) -> std::shared_ptr<const void> { return *static_cast<const Ptr*>(p); }};
  return &ops;
}

template <class T>
const RecordOps* RecordOpsFor() {
  static const RecordOps ops{[](void* p, Reflector& r) { static_cast<T*>(p)->Reflect(r); }};
  return &ops;
}

template <class T>
constexpr bool kAlwaysFalse = false;

}  // namespace detail

template <class T>
FieldRef FieldRef::Of(T& v) {
  void* p = static_cast<void*>(&v);
  if constexpr (std::is_same_v<T, bool>)
    return {FieldKind::Bool, p};
  else if constexpr (std::is_same_v<T, int>)
    return {FieldKind::Int, p};
  else if constexpr (std::is_same_v<T, float>)
    return {FieldKind::Float, p};
  else if constexpr (std::is_same_v<T, double>)
    return {FieldKind::Double, p};
  else if constexpr (std::is_same_v<T, std::string>)
    return {FieldKind::String, p};
  else if constexpr (std::is_same_v<T, Vec2>)
    return {FieldKind::Vec2, p};
  else if constexpr (std::is_same_v<T, Vec3>)
    return {FieldKind::Vec3, p};
  else if constexpr (std::is_same_v<T, Color>)
    return {FieldKind::Color, p};
  else if constexpr (std::is_enum_v<T>)
    return {FieldKind::Enum, p, detail::EnumOpsFor<T>()};
  else if constexpr (std::is_same_v<T, Ref<GameObject>>)
    return {FieldKind::ObjectRef, p};
  else if constexpr (detail::IsRef<T>::value) {
    return {FieldKind::ComponentRef, p, detail::ComponentRefOpsFor<typename detail::IsRef<T>::Target>()};
  } else if constexpr (detail::IsAsset<T>::value) {
    return {FieldKind::Asset, p, detail::AssetOpsFor<typename detail::IsAsset<T>::Asset>()};
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    return {FieldKind::List, p, detail::ListOpsFor<T>()};
  } else if constexpr (detail::HasReflect<T>) {
    return {FieldKind::Record, p, detail::RecordOpsFor<T>()};
  } else {
    static_assert(detail::kAlwaysFalse<T>, "this field type cannot be reflected");
  }
}

template <class C, class... A>
void Reflector::method(std::string_view name, void (C::*fn)(A...)) {
  static_assert(sizeof...(A) <= 1, "a bindable operation takes at most one argument");
  MethodInfo info{name, ArgKind::None, nullptr};
  if constexpr (sizeof...(A) == 0) {
    info.call = [fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); };
  } else {
    using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
    if constexpr (std::is_same_v<Arg, int>) {
      info.arg = ArgKind::Int;
      info.call = [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.i); };
    } else if constexpr (std::is_same_v<Arg, float>) {
      info.arg = ArgKind::Float;
      info.call = [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.f); };
    } else if constexpr (std::is_same_v<Arg, bool>) {
      info.arg = ArgKind::Bool;
      info.call = [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.b); };
    } else {
      static_assert(std::is_same_v<Arg, std::string>, "argument must be int, float, bool or std::string");
      info.arg = ArgKind::String;
      info.call = [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.s); };
    }
  }
  Method(info);
}

/// The fields of a component (or record) in declaration order, as the reflection lists them.
std::vector<std::pair<std::string_view, FieldRef>> ListFields(void* target,
                                                              void (*reflect)(void*, Reflector&));
std::vector<std::pair<std::string_view, FieldRef>> ListFields(Component& component);
std::vector<MethodInfo> ListMethods(Component& component);
/// The fields a component marks as set by itself, with how, in the order it marks them.
std::vector<std::pair<std::string_view, std::string_view>> ListComputed(Component& component);

/// Where references into a cloned tree should point instead.
struct CloneMap {
  std::function<GameObject*(GameObject*)> object;
  std::function<Component*(Component*)> component;
};

/// Copies every reflected field of `from` into `to` (two components of one type), retargeting
/// references through `map`.
void CopyFields(Component& from, Component& to, const CloneMap& map);

}  // namespace dh
