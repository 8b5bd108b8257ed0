/*
 * The label font is sought in three rounds, from cheap to costly: the file named in the
 * environment, a few known subfolders of each font folder, then a full walk of those folders. The
 * first hit ends the search. File system errors count as not found and don't throw.
 */
#include "app/common/FontFinder.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace dh::app {

namespace {

// In order of preference: each round tries the first name in all folders before the second.
constexpr const char* kFontFiles[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};

// Font folders by the XDG rules, then the usual fixed places.
std::vector<fs::path> FontFolders() {
  std::vector<fs::path> folders;
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
    folders.push_back(fs::path(home) / "fonts");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  // An unset and an empty variable both give the default list.
  std::stringstream dirs(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty()) folders.push_back(fs::path(dir) / "fonts");
  folders.push_back("/usr/share/fonts");
  return folders;
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Debian's place first, so that the common case costs no folder walk.
std::optional<fs::path> InKnownPlace(const fs::path& folder, const char* file) {
  // The empty last entry looks in the font folder itself.
  for (const char* sub : {"truetype/dejavu", "dejavu", "TTF", ""})
    if (IsFile(folder / sub / file)) return folder / sub / file;
  return std::nullopt;
}

std::optional<fs::path> Search(const fs::path& folder, const char* file) {
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  // A folder that is missing or can't be opened sets ec, so the loop doesn't start; an error on
  // the way ends the walk.
  for (; !ec && it != end; it.increment(ec))
    if (it->path().filename() == file && IsFile(it->path())) return it->path();
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> FindLabelFont() {
  // A variable that names no regular file is passed over, and the normal search goes on.
  if (const char* chosen = std::getenv("DH_LABEL_FONT"); chosen && *chosen && IsFile(chosen))
    return fs::path(chosen);
  const std::vector<fs::path> folders = FontFolders();
  // Bold in the last folder beats regular in the first, but regular in a known place beats bold
  // that only a walk would find.
  for (const char* file : kFontFiles)
    for (const fs::path& folder : folders)
      if (auto found = InKnownPlace(folder, file)) return found;
  for (const char* file : kFontFiles)
    for (const fs::path& folder : folders)
      if (auto found = Search(folder, file)) return found;
  return std::nullopt;
}

}  // namespace dh::app
