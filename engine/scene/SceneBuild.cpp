/*
 * Reads a build folder into a SceneBuild: the scenes by build index, the sorting layers, the
 * reference screen size and the asset tables. Open loads build.json, then reads its includes, its
 * own keys and its separate asset files, in that order, because later keys replace earlier ones
 * and asset fields are read against the sorting layers known by then. Mistakes are collected in
 * Problems and reading goes on past them, so a build can exist and still be incomplete. Install
 * hands the result to a World, and the check functions at the end gather the problems of whole
 * builds.
 */
#include "engine/scene/SceneBuild.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneFile.h"

namespace dh {

namespace fs = std::filesystem;

namespace {

// "Floor01..Floor36" stands for Floor01, Floor02, ... Floor36: the same prefix, then numbers
// written with as many digits as the first one has.
bool ExpandRange(const std::string& text, std::vector<std::string>& out) {
  // A false result leaves `out` untouched, so the caller can take the text as a plain layer name.
  // "Floor08..Floor11" gives the prefix Floor, the width 2 and the numbers 8 to 11, and so
  // Floor08, Floor09, Floor10 and Floor11.
  std::size_t dots = text.find("..");
  if (dots == std::string::npos) return false;
  std::string first = text.substr(0, dots), last = text.substr(dots + 2);
  std::size_t digits = first.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(first[digits - 1]))) --digits;
  std::size_t lastDigits = last.size();
  while (lastDigits > 0 && std::isdigit(static_cast<unsigned char>(last[lastDigits - 1]))) --lastDigits;
  std::string prefix = first.substr(0, digits);
  // Both ends need a number, and the text before it must be the same.
  if (digits == first.size() || prefix != last.substr(0, lastDigits) || lastDigits == last.size())
    return false;
  // Six digits at most keep std::stoi within the range of an int.
  if (first.size() - digits > 6 || last.size() - lastDigits > 6) return false;
  int from = std::stoi(first.substr(digits)), to = std::stoi(last.substr(lastDigits));
  // A range runs upwards and holds at most 1000 names; equal ends give one name.
  if (to < from || to - from > 999) return false;
  std::size_t width = first.size() - digits;
  for (int n = from; n <= to; ++n) {
    std::string number = std::to_string(n);
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    out.push_back(prefix + number);
  }
  return true;
}

// Splits "Floor07" into "Floor" and "07"; no digits at the end gives an empty number.
std::pair<std::string, std::string> PrefixAndNumber(const std::string& name) {
  std::size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  return {name.substr(0, digits), name.substr(digits)};
}

// Quoted names, with runs such as Floor01, Floor02, ... Floor36 written as 'Floor01..Floor36',
// the form a sorting-layer list accepts, so the message can be copied into build.json.
std::string JoinAsRanges(const std::vector<std::string>& names) {
  std::string text;
  // Each round takes the longest run that starts at i. Floor01, Floor02, Floor03, Wall become
  // 'Floor01..Floor03', 'Wall'.
  for (std::size_t i = 0; i < names.size();) {
    auto [prefix, number] = PrefixAndNumber(names[i]);
    std::size_t end = i + 1;
    while (!number.empty() && number.size() <= 6 && end < names.size()) {
      auto [nextPrefix, nextNumber] = PrefixAndNumber(names[end]);
      // The digit counts are compared before std::stoi runs, so it never sees an empty number
      // here. Floor9 and Floor10 differ in width and are not joined.
      if (nextPrefix != prefix || nextNumber.size() != number.size() || nextNumber.size() > 6 ||
          std::stoi(nextNumber) != std::stoi(number) + static_cast<int>(end - i))
        break;
      ++end;
    }
    text += text.empty() ? "" : ", ";
    // A run of two is written as two names; a range starts to pay off at three.
    text += end - i > 2 ? Quote(names[i] + ".." + names[end - 1]) : Quote(names[i]);
    if (end - i == 2) text += ", " + Quote(names[i + 1]);
    i = end;
  }
  return text;
}

}  // namespace

namespace {

// What is wrong with a build folder as the user gave it, before any file in it is read, so that the
// message speaks of the path given rather than of a build.json inside something that is not a folder.
std::optional<std::string> BuildFolderProblem(const fs::path& buildFolder) {
  // The error_code form does not throw, so a path that cannot be examined also ends in a message.
  std::error_code error;
  const fs::file_status status = fs::status(buildFolder, error);
  if (!fs::exists(status)) return "there is no such folder";
  if (!fs::is_directory(status))
    return "is a file, not a build folder (give the folder that holds build.json)";
  if (!fs::exists(buildFolder / "build.json", error)) return "is not a build folder: it has no build.json";
  return std::nullopt;
}

}  // namespace

// Splits the path into the content folder, which is the parent, and the build's name, which is the
// last part: ".../content/tower" opens the build "tower" in ".../content". Null comes back only
// when the folder itself is refused.
std::shared_ptr<SceneBuild> SceneBuild::Open(const fs::path& buildFolder, const ComponentRegistry& registry,
                                             Problems& problems) {
  if (std::optional<std::string> problem = BuildFolderProblem(buildFolder)) {
    problems.Add({buildFolder.string(), ""}, *problem);
    return nullptr;
  }
  std::error_code error;
  // The path is made absolute first, so that "." also has a parent and a name of its own.
  fs::path folder = fs::weakly_canonical(fs::absolute(buildFolder, error), error);
  // A trailing separator leaves the last part empty; parent_path then drops just the separator.
  if (!folder.has_filename()) folder = folder.parent_path();
  return Open(ContentFolder(folder.parent_path()), folder.filename().string(), registry, problems);
}

// Returns a build even when build.json could not be loaded, so callers must look at the problems
// and not only at the pointer.
std::shared_ptr<SceneBuild> SceneBuild::Open(ContentFolder content, const std::string& buildName,
                                             const ComponentRegistry& registry, Problems& problems) {
  // The build must belong to a shared_ptr from the start, because Scene and SceneFromText call
  // shared_from_this.
  std::shared_ptr<SceneBuild> build(new SceneBuild(std::move(content), registry));
  build->folderName_ = buildName;
  build->name = buildName;
  build->fileName_ = buildName + "/build.json";
  ContentReader reader(build->content_);
  const Json* doc = reader.Load(build->fileName_, {build->fileName_, ""}, problems, &build->fileName_);
  if (!doc) return build;
  // What build.json includes comes first, so that its own keys replace what the shared file says.
  if (doc->is_object() && doc->contains("include"))
    build->ReadIncludes(doc->at("include"), {build->fileName_, "/include"}, problems, reader);
  // Replacing holds for the name, the screen and the sorting layers. Assets add up instead: one
  // that an include already defined is reported by ReadAsset as a duplicate.
  build->Read(*doc, {build->fileName_, ""}, problems);
  if (doc->is_object() && doc->contains("assets"))
    build->ReadAssetFiles(doc->at("assets"), {build->fileName_, "/assets"}, problems, reader);
  return build;
}

// Shared parts of several builds (the sorting layers, asset tables) live in files of build.json's
// own form; each is read as if its keys stood in build.json.
void SceneBuild::ReadIncludes(const Json& value, const Where& where, Problems& problems,
                              ContentReader& reader) {
  if (!value.is_array()) {
    problems.Add(where, "\"include\" must be a list of files with shared build keys");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_string()) {
      problems.Add(where / i, "an included build file must be the path of a file");
      continue;
    }
    std::string file;
    const Json* doc = reader.Load(value[i].get<std::string>(), where / i, problems, &file);
    if (!doc) continue;
    // Compares the names that Load wrote back, not the path as the author typed it.
    if (file == fileName_) {
      problems.Add(where / i, "build.json cannot include itself");
      continue;
    }
    // With `included` set, Read refuses "scenes" and "include", which also keeps includes one
    // level deep.
    Read(*doc, {file, ""}, problems, true);
    if (doc->is_object() && doc->contains("assets"))
      ReadAssetFiles(doc->at("assets"), {file, "/assets"}, problems, reader);
  }
}

// Goes through the keys of build.json or of an included file and reports the ones it does not
// know. "include" and "assets" are only let through here, as the callers read those with their
// ContentReader.
void SceneBuild::Read(const Json& doc, const Where& top, Problems& problems, bool included) {
  if (!doc.is_object()) {
    problems.Add(top, included ? "an included build file must be a JSON object of build keys"
                               : "build.json must be a JSON object with \"scenes\"");
    return;
  }
  // Sorting layers first: asset fields may name them, wherever the key stands in the file.
  if (doc.contains("sortingLayers"))
    ReadSortingLayers(doc.at("sortingLayers"), top / "sortingLayers", problems);
  for (const auto& [key, value] : doc.items()) {
    Where at = top / key;
    if (key == "name") {
      if (value.is_string()) {
        name = value.get<std::string>();
      } else {
        problems.Add(at, "\"name\" must be text");
      }
    } else if (included && (key == "scenes" || key == "include")) {
      problems.Add(at, Quote(key) + " belongs in build.json itself, not in a file it includes");
    } else if (key == "scenes") {
      ReadScenes(value, at, problems);
    } else if (key == "screen") {
      // The size is tested before the elements are touched, so a value that is not a pair ends as
      // two empty optionals and one message.
      auto w = value.is_array() && value.size() == 2 ? JsonToInt(value[0]) : std::nullopt;
      auto h = value.is_array() && value.size() == 2 ? JsonToInt(value[1]) : std::nullopt;
      if (!w || !h || *w <= 0 || *h <= 0) {
        problems.Add(at, "\"screen\" must be [width, height] in whole pixels");
      } else {
        // Both numbers are set together, so a bad "screen" leaves the earlier size whole.
        referenceWidth = *w;
        referenceHeight = *h;
      }
    } else if (const AssetKindInfo* kind = KindOfTableKey(key)) {
      ReadAssetTable(*kind, value, at, problems);
    } else if (key != "sortingLayers" && key != "assets" && key != "include" && key != "comment") {
      std::string known = "name, scenes, sortingLayers, screen, assets, include, comment";
      // The registered asset kinds are listed with an "s" added, the form in which KindOfTableKey
      // accepts them.
      for (const std::string& k : registry_.AssetKinds()) known += ", " + k + "s";
      problems.Add(at, "unknown key " + Quote(key) + "; build.json has " + known);
    }
  }
  // An included file may hold any part of the keys, so only build.json itself must have "scenes".
  if (!included && !doc.contains("scenes"))
    problems.Add(top, "build.json needs \"scenes\", the scene file of each build index");
}

void SceneBuild::ReadScenes(const Json& value, const Where& where, Problems& problems) {
  if (!value.is_array()) {
    problems.Add(where, "\"scenes\" must be a list of scene files, by build index");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string file;
    if (value[i].is_string()) {
      file = content_.Name(value[i].get<std::string>(), where / i, problems).value_or("");
    } else if (!value[i].is_null()) {
      problems.Add(where / i, "a scene must be the path of a scene file, or null for an unused build index");
    }
    // Every entry adds an element, even a null or a wrong one, because the position is the build
    // index. In ["a.json", null, "b.json"] the last scene keeps index 2 and index 1 is empty.
    scenes.push_back(file);
  }
}

void SceneBuild::ReadSortingLayers(const Json& value, const Where& where, Problems& problems) {
  // The list is replaced as a whole: layers from an include do not mix with those of build.json.
  sortingLayers.clear();
  // Kept for CheckSortingLayersListed, which reports missing layers at the list read last.
  sortingLayersWhere_ = where;
  if (!value.is_array()) {
    problems.Add(where, "\"sortingLayers\" must be a list of sorting layer names, back to front");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_string() || value[i].get<std::string>().empty()) {
      problems.Add(where / i, "a sorting layer must be a name");
      continue;
    }
    std::vector<std::string> names;
    // Text that is not a valid range is itself the name of one layer.
    if (!ExpandRange(value[i].get<std::string>(), names)) names.push_back(value[i].get<std::string>());
    for (const std::string& layer : names) {
      // The first mention decides the drawing position. Names that come out of a range are
      // compared too, so overlapping ranges are reported name by name.
      if (std::find(sortingLayers.begin(), sortingLayers.end(), layer) != sortingLayers.end()) {
        problems.Add(where / i, "the sorting layer " + Quote(layer) + " is listed twice");
        continue;
      }
      sortingLayers.push_back(layer);
    }
  }
  // Drawing treats any unknown name as "Default", so it always exists; unlisted, it is at the back.
  if (std::find(sortingLayers.begin(), sortingLayers.end(), "Default") == sortingLayers.end())
    sortingLayers.insert(sortingLayers.begin(), "Default");
}

// Takes the final "s" off and looks up the rest, so "sprites" finds the kind "sprite". Null means
// that the key names no asset table.
const AssetKindInfo* SceneBuild::KindOfTableKey(const std::string& key) const {
  if (key.size() < 2 || key.back() != 's') return nullptr;
  return registry_.AssetKind(std::string_view(key).substr(0, key.size() - 1));
}

// Must run after Read for the same file, since the assets here may name its sorting layers. These
// files hold tables and a "comment" only; other keys are reported while the remaining tables are
// still read.
void SceneBuild::ReadAssetFiles(const Json& value, const Where& where, Problems& problems,
                                ContentReader& reader) {
  if (!value.is_array()) {
    problems.Add(where, "\"assets\" must be a list of asset table files");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_string()) {
      problems.Add(where / i, "an asset table must be the path of a file");
      continue;
    }
    std::string file;
    const Json* doc = reader.Load(value[i].get<std::string>(), where / i, problems, &file);
    if (!doc) continue;
    Where top{file, ""};
    if (!doc->is_object()) {
      problems.Add(top, "an asset table file must be a JSON object of tables such as \"sprites\"");
      continue;
    }
    for (const auto& [key, table] : doc->items()) {
      if (const AssetKindInfo* kind = KindOfTableKey(key)) {
        ReadAssetTable(*kind, table, top / key, problems);
      } else if (key != "comment") {
        problems.Add(top / key, "unknown asset table " + Quote(key));
      }
    }
  }
}

void SceneBuild::ReadAssetTable(const AssetKindInfo& kind, const Json& table, const Where& where,
                                Problems& problems) {
  if (!table.is_object()) {
    problems.Add(where, "the " + kind.kind + " table must be an object of names and " + kind.kind + "s");
    return;
  }
  for (const auto& [assetName, entry] : table.items())
    ReadAsset(kind, assetName, entry, where / assetName, problems);
}

// Builds one asset of a kind known only at run time. The kind makes the object and lists its
// fields, FieldReader fills them from the JSON, and the asset joins the build only if all of that
// went without a problem.
void SceneBuild::ReadAsset(const AssetKindInfo& kind, const std::string& assetName, const Json& entry,
                           const Where& where, Problems& problems) {
  if (assetName.empty()) {
    problems.Add(where, "an asset needs a name");
    return;
  }
  std::shared_ptr<void> asset = kind.make();
  kind.setName(asset.get(), assetName);
  std::vector<std::pair<std::string_view, FieldRef>> fields;
  // The field references point into the asset, so reading through them fills the asset itself.
  if (kind.reflect) fields = ListFields(asset.get(), kind.reflect);
  auto file = std::find_if(fields.begin(), fields.end(), [](const auto& f) {
    return f.first == "file" && f.second.kind == FieldKind::String;
  });
  std::vector<FieldDraft> values;
  // Plain text is short for the "file" field: "hero": "hero.png" reads like "hero": {"file":
  // "hero.png"}. Kinds without a text field of that name accept only an object.
  if (entry.is_string() && file != fields.end()) {
    values.push_back({"file", &entry, where});
  } else if (entry.is_object()) {
    for (const auto& [key, value] : entry.items()) values.push_back({key, &value, where / key});
  } else {
    problems.Add(where, "a " + kind.kind + " must be an object of its fields");
    return;
  }
  // The count before reading shows afterwards whether this asset caused a problem, whatever
  // earlier assets did.
  std::size_t before = problems.Count();
  FieldReader reader(assets_, sortingLayers, problems);
  reader.ReadFields(fields, values, "a " + kind.kind);
  std::optional<AssetFile> named;
  if (file != fields.end() && !file->second.As<std::string>().empty()) {
    // Front-ends open the file by this path; the written one is checked and replaced.
    Where at = entry.is_string() ? where : where / "file";
    // This has to be a copy, because the field is overwritten below while the written path is
    // still needed for its content name.
    const std::string written = file->second.As<std::string>();
    std::optional<fs::path> path = content_.Resolve(written, at, problems);
    if (path) {
      file->second.As<std::string>() = path->string();
      // The asset now holds the resolved path, while this record keeps the name within the content
      // folder and the place to report at.
      named = AssetFile{at, content_.Name(written, at, problems).value_or(written)};
    }
  }
  // An asset with any problem is left out, so the build holds no half-read ones.
  if (problems.Count() != before) return;
  // The first asset of a kind and name stays; a second one is reported and dropped.
  if (!assets_.Add(kind.kind, assetName, std::shared_ptr<const void>(asset))) {
    problems.Add(where, "there is already a " + kind.kind + " named " + Quote(assetName));
    return;
  }
  // Noted only after the asset was added, so PlaceOf and FileOf know accepted assets only.
  assetPlaces_.emplace(std::pair{kind.kind, assetName}, where);
  if (named) assetFiles_.emplace(std::pair{kind.kind, assetName}, std::move(*named));
}

const Where* SceneBuild::PlaceOf(std::string_view kind, std::string_view assetName) const {
  auto it = assetPlaces_.find(std::pair{std::string(kind), std::string(assetName)});
  return it == assetPlaces_.end() ? nullptr : &it->second;
}

// Null means either that the build has no such asset or that the asset names no file.
const SceneBuild::AssetFile* SceneBuild::FileOf(std::string_view kind, std::string_view assetName) const {
  auto it = assetFiles_.find(std::pair{std::string(kind), std::string(assetName)});
  return it == assetFiles_.end() ? nullptr : &it->second;
}

// Null stands for an index outside the list and for an unused one alike, so callers must test the
// result.
std::shared_ptr<SceneFile> SceneBuild::Scene(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size()) || scenes[buildIndex].empty())
    return nullptr;
  // Every call makes a new SceneFile and hands it shared ownership of this build.
  return std::make_shared<SceneFile>(shared_from_this(), scenes[buildIndex]);
}

std::vector<std::shared_ptr<SceneSource>> SceneBuild::Scenes() const {
  std::vector<std::shared_ptr<SceneSource>> list;
  // Unused indexes go in as null, so that positions in the list stay build indexes.
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) list.push_back(Scene(i));
  return list;
}

// Here the caller supplies the text, and the scene need not be listed in `scenes`.
std::shared_ptr<SceneFile> SceneBuild::SceneFromText(const std::string& sceneName, std::string text) const {
  return std::make_shared<SceneFile>(shared_from_this(), sceneName, std::move(text));
}

// Call it on a build that Open has finished reading: it passes on the scenes, the layer order and
// the reference size as they are now.
void SceneBuild::Install(World& world) const {
  world.Scenes().SetBuild(Scenes());
  world.System<SortingLayers>().SetOrder(sortingLayers);
  Screen& screen = world.System<Screen>();
  screen.referenceWidth = referenceWidth;
  screen.referenceHeight = referenceHeight;
}

Problems CheckBuild(const SceneBuild& build) {
  Problems problems;
  // Unused indexes give no scene and are passed over. The problems of all scenes are joined, so
  // one bad scene does not hide the next.
  for (int i = 0; i < static_cast<int>(build.scenes.size()); ++i)
    if (auto scene = build.Scene(i)) problems.Append(scene->Check());
  return problems;
}

// Gathers all the missing layers into one problem. If Floor01, Floor02 and Floor03 are missing, it
// names 'Floor01..Floor03', which can go into the list as it stands.
Problems CheckSortingLayersListed(const SceneBuild& build, const std::vector<std::string>& required,
                                  std::string_view who) {
  std::vector<std::string> missing;
  for (const std::string& layer : required)
    if (std::find(build.sortingLayers.begin(), build.sortingLayers.end(), layer) == build.sortingLayers.end())
      missing.push_back(layer);
  Problems problems;
  if (missing.empty()) return problems;
  const bool one = missing.size() == 1;
  problems.Add(build.SortingLayersWhere(),
               std::string(one ? "the sorting layer " : "the sorting layers ") + JoinAsRanges(missing) +
                   (one ? " is" : " are") + " not listed, but " + std::string(who) + " gives objects " +
                   (one ? "it; list it where it should draw" : "them; list them where they should draw") +
                   " (unlisted, a layer draws as \"Default\")");
  return problems;
}

Problems CheckBuild(const fs::path& buildFolder, const ComponentRegistry& registry) {
  Problems problems;
  std::shared_ptr<SceneBuild> build = SceneBuild::Open(buildFolder, registry, problems);
  // Problems in build.json do not stop this step: the scenes that could be read are still checked,
  // and their problems follow those of the build.
  if (build) problems.Append(CheckBuild(*build));
  return problems;
}

}  // namespace dh
