#pragma once
// A build: a folder with build.json (name, scenes by build index, sorting-layer order, reference
// screen size, asset tables) inside the content folder. Opening a build reads and checks
// build.json and the asset tables; the scenes are read when they are loaded (or checked).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

class SceneFile;
class SceneSource;
class World;

/// The settings and shared assets of one build, and its scenes by build index.
class SceneBuild : public std::enable_shared_from_this<SceneBuild> {
 public:
  /// Reads `<buildFolder>/build.json`. The content folder is the build folder's parent. Null, with
  /// one problem naming the path as given, when it is not a folder holding build.json.
  static std::shared_ptr<SceneBuild> Open(const std::filesystem::path& buildFolder,
                                          const ComponentRegistry& registry, Problems& problems);
  /// Reads `<buildName>/build.json` in a content folder that may hold files in memory.
  static std::shared_ptr<SceneBuild> Open(ContentFolder content, const std::string& buildName,
                                          const ComponentRegistry& registry, Problems& problems);

  std::string name;
  /// Scene file of each build index (empty where the build has no scene).
  std::vector<std::string> scenes;
  /// Sorting layers from back to front; "Default" is always there (first, unless listed elsewhere).
  std::vector<std::string> sortingLayers{"Default"};
  /// The screen size in pixels that the interface is laid out for.
  int referenceWidth = 1280;
  int referenceHeight = 800;

  const AssetTable& Assets() const { return assets_; }
  /// Where an asset that names a file names it, and that file as the content folder names it.
  struct AssetFile {
    Where where;
    std::string file;
  };
  /// The file of an asset of this build, or null when it names none.
  const AssetFile* FileOf(std::string_view kind, std::string_view assetName) const;
  /// Where an asset of this build is written, or null when the build has no such asset.
  const Where* PlaceOf(std::string_view kind, std::string_view assetName) const;
  const ComponentRegistry& Registry() const { return registry_; }
  const ContentFolder& Content() const { return content_; }
  /// Where build.json is, as problems name it.
  const std::string& FileName() const { return fileName_; }
  /// Where the sorting-layer list in force is written: build.json's own, or a file it includes.
  Where SortingLayersWhere() const {
    return sortingLayersWhere_.file.empty() ? Where{fileName_, ""} : sortingLayersWhere_;
  }

  /// The scene of a build index, or null.
  std::shared_ptr<SceneFile> Scene(int buildIndex) const;
  std::vector<std::shared_ptr<SceneSource>> Scenes() const;
  /// A scene read from text (a dump, a test) in the context of this build; `name` names it in problems.
  std::shared_ptr<SceneFile> SceneFromText(const std::string& name, std::string text) const;
  /// Gives the world this build's scenes by build index, sorting layers and reference screen size
  /// (nothing is loaded yet).
  void Install(World& world) const;

 private:
  SceneBuild(ContentFolder content, const ComponentRegistry& registry)
      : content_(std::move(content)), registry_(registry) {}
  /// Reads build.json, or (`included`) a file it includes, which may hold every key but scenes
  /// and include.
  void Read(const Json& doc, const Where& top, Problems& problems, bool included = false);
  void ReadIncludes(const Json& value, const Where& where, Problems& problems, ContentReader& reader);
  void ReadScenes(const Json& value, const Where& where, Problems& problems);
  void ReadSortingLayers(const Json& value, const Where& where, Problems& problems);
  void ReadAssetFiles(const Json& value, const Where& where, Problems& problems, ContentReader& reader);
  void ReadAssetTable(const AssetKindInfo& kind, const Json& table, const Where& where, Problems& problems);
  void ReadAsset(const AssetKindInfo& kind, const std::string& assetName, const Json& entry,
                 const Where& where, Problems& problems);
  const AssetKindInfo* KindOfTableKey(const std::string& key) const;

  ContentFolder content_;
  ComponentRegistry registry_;
  AssetTable assets_;
  std::map<std::pair<std::string, std::string>, AssetFile, std::less<>> assetFiles_;
  std::map<std::pair<std::string, std::string>, Where, std::less<>> assetPlaces_;
  std::string fileName_;
  Where sortingLayersWhere_;
  std::string folderName_;
};

/// Every problem of a build: build.json, asset tables, and every scene with its includes and templates.
Problems CheckBuild(const std::filesystem::path& buildFolder, const ComponentRegistry& registry);
Problems CheckBuild(const SceneBuild& build);
/// A problem naming every layer of `required` that the build's sorting-layer list lacks, for
/// layers that code gives objects by name (`who` says whose they are, for the message).
Problems CheckSortingLayersListed(const SceneBuild& build, const std::vector<std::string>& required,
                                  std::string_view who);

}  // namespace dh
