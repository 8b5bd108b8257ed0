/*
 * Turns layer names into back-to-front indices, with SetOrder replacing the names, the lookup map
 * and the fallback index together.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace dh {

SortingLayers::SortingLayers(World&) {
  SetOrder({"Default"});
}

void SortingLayers::SetOrder(std::vector<std::string> names) {
  // The lookup of "Default" at the end is dereferenced unchecked, so the name must be present by
  // then.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  names_ = std::move(names);
  index_.clear();
  // For {"Default", "A", "A"}, "A" gets 1 and no name maps to 2.
  for (int i = 0; i < static_cast<int>(names_.size()); ++i) index_.emplace(names_[i], i);  // first one wins
  defaultIndex_ = index_.find("Default")->second;
}

bool SortingLayers::Has(std::string_view name) const {
  return index_.find(name) != index_.end();
}

int SortingLayers::Index(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? defaultIndex_ : it->second;
}

}  // namespace dh
