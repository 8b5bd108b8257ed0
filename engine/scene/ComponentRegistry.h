#pragma once
// The types that scene files can name: component types (by DH_COMPONENT's type name) and asset
// kinds (by kAssetKind, "sprite", "sound", ...). The engine registers its own in
// RegisterEngineComponents; the game adds its own the same way.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace dh {

/// How the loader makes one kind of asset from an entry of the build's asset tables.
struct AssetKindInfo {
  std::string kind;
  /// A fresh asset with its default values, as a mutable object the loader fills in.
  std::shared_ptr<void> (*make)() = nullptr;
  /// Lists the asset's fields (null when it has none besides its name).
  void (*reflect)(void*, Reflector&) = nullptr;
  /// Sets the asset's name (the key it has in the table).
  void (*setName)(void*, const std::string&) = nullptr;
};

/// Makes components and assets by the names that scene files use.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  void Register() {
    Add(T::kTypeName, &MakeComponent<T>);
  }
  void Add(std::string_view typeName, Factory factory);
  bool Contains(std::string_view typeName) const;
  /// A new component of that type, or null when the type is unknown.
  std::unique_ptr<Component> Create(std::string_view typeName) const;
  /// Every registered type name, sorted.
  std::vector<std::string> TypeNames() const;

  /// Registers an asset type: it has `kAssetKind`, a `std::string name`, and optionally Reflect.
  template <class A>
  void RegisterAsset();
  void AddAssetKind(AssetKindInfo info);
  /// The asset kind, or null when unknown.
  const AssetKindInfo* AssetKind(std::string_view kind) const;
  std::vector<std::string> AssetKinds() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, AssetKindInfo, std::less<>> assetKinds_;
};

template <class A>
void ComponentRegistry::RegisterAsset() {
  AssetKindInfo info;
  info.kind = std::string(A::kAssetKind);
  info.make = []() -> std::shared_ptr<void> { return std::make_shared<A>(); };
  if constexpr (detail::HasReflect<A>)
    info.reflect = [](void* a, Reflector& r) { static_cast<A*>(a)->Reflect(r); };
  info.setName = [](void* a, const std::string& name) { static_cast<A*>(a)->name = name; };
  AddAssetKind(std::move(info));
}

}  // namespace dh
