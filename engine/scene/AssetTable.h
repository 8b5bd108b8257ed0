#pragma once
// The build's shared table of assets (sprites, sounds, ...), by kind and name. Scene fields name
// an asset; the loader hands the component the shared, immutable asset itself.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

/// Assets of a build by kind ("sprite", "sound") and name.
class AssetTable {
 public:
  /// False when the kind already has an asset of that name (the first one stays).
  bool Add(std::string_view kind, std::string_view name, std::shared_ptr<const void> asset);
  /// The asset, or null when the table has none of that kind and name.
  std::shared_ptr<const void> Find(std::string_view kind, std::string_view name) const;
  std::vector<std::string> Names(std::string_view kind) const;

 private:
  std::map<std::string, std::map<std::string, std::shared_ptr<const void>, std::less<>>, std::less<>> kinds_;
};

}  // namespace dh
