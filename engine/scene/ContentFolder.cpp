/*
 * Turns paths written in scene data into names relative to the content root, and names into text
 * and parsed JSON. Name does the checking; Resolve runs it and also requires the file to exist,
 * and ReadText and StampOf go through Resolve for files on disk. Text held in memory is looked up
 * first and needs no file on disk. ContentReader sits on top for one load: it keeps the parsed
 * documents and the stamps taken before reading from disk, which FilesUnchanged later compares
 * with fresh ones.
 */
#include "engine/scene/ContentFolder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace dh {

namespace fs = std::filesystem;

namespace {

bool HasControlCharacters(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

// Compares whole path components, not characters: with root /data/content, the path
// /data/content2/a.json is outside, though its text starts with the root's.
bool IsInside(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

ContentFolder::ContentFolder(const fs::path& root) {
  std::error_code error;
  // Links in the root are resolved once here, because Name compares this path with a file path
  // whose links are resolved too; an unresolved root would make files inside it look outside.
  root_ = fs::weakly_canonical(fs::absolute(root, error), error);
  if (error) root_ = fs::absolute(root).lexically_normal();
}

std::optional<std::string> ContentFolder::Name(std::string_view written, const Where& where,
                                               Problems& problems) const {
  if (written.empty()) {
    problems.Add(where, "the file path is empty");
    return std::nullopt;
  }
  if (HasControlCharacters(written)) {
    problems.Add(where, "the file path contains control characters");
    return std::nullopt;
  }
  if (written.front() == '/') {
    problems.Add(where,
                 "the file path " + Quote(written) + " is absolute; write it relative to the content folder");
    return std::nullopt;
  }
  fs::path normal = fs::path(std::string(written)).lexically_normal();
  // After normalising, a ".." that climbs out can only stand first: "a/../b.json" has become
  // "b.json", while "a/../../b.json" has become "../b.json". A path such as "a/.." ends up as ".",
  // the folder itself, and is refused too.
  if (normal.empty() || *normal.begin() == ".." || normal == ".") {
    problems.Add(where, "the file path " + Quote(written) + " leaves the content folder");
    return std::nullopt;
  }
  std::string name = normal.generic_string();
  if (memory_.contains(name)) return name;
  // Symbolic links inside the folder could still point outside it.
  std::error_code error;
  // The weak form accepts a path whose last parts do not exist, so a missing file still gets a
  // name here and is reported by Resolve instead.
  fs::path real = fs::weakly_canonical(root_ / normal, error);
  if (error || !IsInside(real, root_)) {
    problems.Add(where, "the file path " + Quote(written) + " leaves the content folder");
    return std::nullopt;
  }
  return name;
}

std::optional<fs::path> ContentFolder::Resolve(std::string_view written, const Where& where,
                                               Problems& problems) const {
  std::optional<std::string> name = Name(written, where, problems);
  if (!name) return std::nullopt;
  fs::path path = root_ / *name;
  if (memory_.contains(*name)) return path;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    problems.Add(where, "there is no file " + Quote(*name) + " in the content folder");
    return std::nullopt;
  }
  return fs::weakly_canonical(path, error);
}

std::optional<std::string> ContentFolder::ReadText(const std::string& name, const Where& where,
                                                   Problems& problems) const {
  if (auto it = memory_.find(name); it != memory_.end()) return it->second;
  std::optional<fs::path> path = Resolve(name, where, problems);
  if (!path) return std::nullopt;
  std::error_code error;
  // When the size query fails, file_size returns the largest possible value, so `error` is tested
  // as well to keep a failure from being reported as a file that is too big.
  if (auto tooBig = JsonFileSizeProblem(fs::file_size(*path, error)); tooBig && !error) {
    problems.Add(where, "the file " + Quote(name) + " " + *tooBig);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The test is on `in`, not on `text`: copying an empty file sets the fail bit of `text`, yet an
  // empty file is no read failure and gives an empty string.
  if (!in) {
    problems.Add(where, "the file " + Quote(name) + " cannot be read");
    return std::nullopt;
  }
  return text.str();
}

std::optional<ContentFolder::Stamp> ContentFolder::StampOf(const std::string& name) const {
  if (memory_.contains(name)) return Stamp{0, 0};
  Problems ignored;
  std::optional<fs::path> path = Resolve(name, {}, ignored);
  if (!path) return std::nullopt;
  std::error_code error;
  const auto written = fs::last_write_time(*path, error);
  if (error) return std::nullopt;
  const auto size = fs::file_size(*path, error);
  if (error) return std::nullopt;
  return Stamp{static_cast<int64_t>(written.time_since_epoch().count()), static_cast<int64_t>(size)};
}

void ContentFolder::AddMemoryFile(const std::string& name, std::string text) {
  memory_[name] = std::move(text);
}

const Json* ContentReader::Load(std::string_view written, const Where& where, Problems& problems,
                                std::string* name) {
  std::optional<std::string> named = folder_.Name(written, where, problems);
  if (!named) return nullptr;
  if (name) *name = *named;
  return LoadNamed(*named, where, problems);
}

const Json* ContentReader::LoadNamed(const std::string& name, const Where& where, Problems& problems) {
  if (auto it = parsed_.find(name); it != parsed_.end()) return it->second.get();
  // The slot is made before reading, so a file that fails stays in the map as null: later calls
  // return null from the lookup above without reading it or reporting its problems again.
  std::unique_ptr<Json>& slot = parsed_[name];
  auto overlaid = overlay_.find(name);
  // Stamped before reading: a change made while it is read shows as a change later.
  if (overlaid == overlay_.end()) stamps_[name] = folder_.StampOf(name);
  std::optional<std::string> text =
      overlaid != overlay_.end() ? overlaid->second : folder_.ReadText(name, where, problems);
  if (!text) return nullptr;
  if (std::optional<Json> doc = ParseJsonText(*text, name, problems))
    slot = std::make_unique<Json>(std::move(*doc));
  return slot.get();
}

bool ContentReader::FilesUnchanged() const {
  // A file that was missing when read and is still missing compares equal, nothing against
  // nothing, so it counts as unchanged; one that has appeared since does not.
  for (const auto& [name, stamp] : stamps_)
    if (folder_.StampOf(name) != stamp) return false;
  return true;
}

}  // namespace dh
