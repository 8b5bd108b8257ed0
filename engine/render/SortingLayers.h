#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace dh {

/// The build's sorting layers from back to front. "Default" always exists; a name the build does
/// not list sorts as "Default", so a typo in scene data draws somewhere sensible (the loader
/// reports it).
class SortingLayers : public WorldSystem {
 public:
  explicit SortingLayers(World&);

  /// Back to front. Without "Default" in the list it is put first, behind everything.
  void SetOrder(std::vector<std::string> names);
  const std::vector<std::string>& Names() const { return names_; }
  bool Has(std::string_view name) const;
  int Index(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::map<std::string, int, std::less<>> index_;
  int defaultIndex_ = 0;
};

}  // namespace dh
