#pragma once
// The content folder holds every build folder and the files they share. Scene files come from
// outside the program, so every path in them is checked before use: it is written relative to the
// content folder, and after resolving "..", "." and symbolic links it must still lie inside it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Json.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

/// Resolves and reads the files that scene data names, never outside the content folder.
class ContentFolder {
 public:
  explicit ContentFolder(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return root_; }

  /// The file's name as problems show it: the path relative to the content folder, normalised.
  /// Adds a problem at `where` and returns nothing when the path is not allowed.
  std::optional<std::string> Name(std::string_view written, const Where& where, Problems& problems) const;
  /// The file on disk for a path written in scene data; it must exist. Problems as for Name.
  std::optional<std::filesystem::path> Resolve(std::string_view written, const Where& where,
                                               Problems& problems) const;
  /// The text of a file, by its Name; refused unread when it is over kMaxJsonFileBytes. Files in
  /// memory stand in for files on disk.
  std::optional<std::string> ReadText(const std::string& name, const Where& where, Problems& problems) const;

  /// What tells one version of a file from another: for a file on disk its last write time and
  /// size (nothing when it cannot be found), for a file in memory always the same.
  struct Stamp {
    int64_t writeTime = 0;
    int64_t size = -1;
    bool operator==(const Stamp&) const = default;
  };
  std::optional<Stamp> StampOf(const std::string& name) const;

  /// A file that exists only in memory (tests, fuzzing, dumps loaded as scenes), by its Name.
  void AddMemoryFile(const std::string& name, std::string text);
  bool HasMemoryFile(const std::string& name) const { return memory_.contains(name); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> memory_;
};

/// Parses JSON files for one load, each once; problems of a file are reported once.
class ContentReader {
 public:
  explicit ContentReader(const ContentFolder& folder) : folder_(folder) {}

  const ContentFolder& Folder() const { return folder_; }
  /// The parsed file, or null (with a problem) when it cannot be read or parsed. `name` gets the
  /// file's Name for use in later problems.
  const Json* Load(std::string_view written, const Where& where, Problems& problems,
                   std::string* name = nullptr);
  /// The same, for a file already named.
  const Json* LoadNamed(const std::string& name, const Where& where, Problems& problems);
  /// Text that stands in for the file of that name during this read (a scene given as text).
  void Overlay(const std::string& name, std::string text) { overlay_[name] = std::move(text); }
  /// Whether every file read so far is as it was when it was read (text that stands in for a file
  /// never changes).
  bool FilesUnchanged() const;

 private:
  const ContentFolder& folder_;
  std::map<std::string, std::string, std::less<>> overlay_;
  std::map<std::string, std::unique_ptr<Json>, std::less<>> parsed_;                // null: could not be read
  std::map<std::string, std::optional<ContentFolder::Stamp>, std::less<>> stamps_;  // as of reading
};

}  // namespace dh
