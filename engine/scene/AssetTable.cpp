/*
 * Keeps shared assets in one map per kind, created when the first asset of that kind is added.
 */
#include "engine/scene/AssetTable.h"

namespace dh {

bool AssetTable::Add(std::string_view kind, std::string_view name, std::shared_ptr<const void> asset) {
  auto& table = kinds_[std::string(kind)];
  return table.emplace(std::string(name), std::move(asset)).second;
}

// The pointer comes back untyped: the caller must cast it to the type that was added under this
// kind.
std::shared_ptr<const void> AssetTable::Find(std::string_view kind, std::string_view name) const {
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) return nullptr;
  auto a = k->second.find(name);
  return a == k->second.end() ? nullptr : a->second;
}

// Names come out in sorted order, and an unknown kind gives an empty list.
std::vector<std::string> AssetTable::Names(std::string_view kind) const {
  std::vector<std::string> names;
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) return names;
  for (const auto& [name, asset] : k->second) names.push_back(name);
  return names;
}

}  // namespace dh
