/*
 * Maps type names to factories that make components, and asset kind names to their descriptions.
 * Entries are added first and then looked up by name; an unknown name gives null instead of an
 * error.
 */
#include "engine/scene/ComponentRegistry.h"

namespace dh {

void ComponentRegistry::Add(std::string_view typeName, Factory factory) {
  // Adding a name again replaces its factory, unlike AssetTable, where the first entry stays.
  factories_[std::string(typeName)] = factory;
}

bool ComponentRegistry::Contains(std::string_view typeName) const {
  return factories_.contains(typeName);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
  auto it = factories_.find(typeName);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

void ComponentRegistry::AddAssetKind(AssetKindInfo info) {
  // The key is a copy of its own, so it does not depend on `info` once that is moved from.
  std::string kind = info.kind;
  assetKinds_[kind] = std::move(info);
}

const AssetKindInfo* ComponentRegistry::AssetKind(std::string_view kind) const {
  auto it = assetKinds_.find(kind);
  // Points at the registry's own entry, so adding the same kind again changes what the caller
  // sees.
  return it == assetKinds_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::AssetKinds() const {
  std::vector<std::string> kinds;
  for (const auto& [kind, info] : assetKinds_) kinds.push_back(kind);
  return kinds;
}

}  // namespace dh
