/*
 * Content is collected under a temporary name that no one else uses, then moved into place with a
 * rename. WriteFileAtomically does the whole trip for bytes in memory: it creates a PendingFile,
 * fills its temporary path, closes the stream and commits. Code that writes by other means can use
 * PendingFile directly, as long as writing has ended before Commit. OutputPathProblem only looks
 * at the path and writes nothing.
 */
#include "app/common/AtomicFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace dh::app {

namespace {

fs::path TempPathBeside(const fs::path& target) {
  // The process id keeps processes apart and the counter keeps files of one process apart, across
  // threads too: the first one for out/run.json in process 812 is out/.run.json.part-812-0.
  static std::atomic<unsigned> counter{0};
  const std::string name = "." + target.filename().string() + ".part-" + std::to_string(getpid()) + "-" +
                           std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

fs::path FolderOf(const fs::path& path) {
  // A bare name such as run.json has an empty parent, which would fail the folder checks.
  return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

}  // namespace

// The temporary name is built from the member, since the parameter has been moved from; this
// relies on target_ being declared before temp_.
PendingFile::PendingFile(fs::path target) : target_(std::move(target)), temp_(TempPathBeside(target_)) {}

PendingFile::~PendingFile() {
  if (done_) return;
  std::error_code ignored;
  fs::remove(temp_, ignored);
}

bool PendingFile::Commit(std::string& error) {
  // Set before anything can fail: from here on the destructor leaves the temporary path alone.
  done_ = true;
  std::error_code ec;
  if (!fs::is_regular_file(temp_, ec)) {
    error = target_.string() + ": nothing was written";
    return false;
  }
  fs::rename(temp_, target_, ec);
  if (!ec) return true;
  error = target_.string() + ": " + ec.message();
  fs::remove(temp_, ec);
  return false;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
  PendingFile pending(path);
  {
    std::ofstream out(pending.TempPath(), std::ios::binary | std::ios::trunc);
    if (!out) {
      error = path.string() + ": cannot be written (" + std::strerror(errno) + ")";
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing pushes out buffered bytes, so a late error such as a full disk shows in the check
    // below and the old target stays.
    out.close();
    if (!out) {
      error = path.string() + ": writing failed (" + std::strerror(errno) + ")";
      return false;
    }
  }
  return pending.Commit(error);
}

std::string OutputPathProblem(const fs::path& path) {
  if (path.empty()) return "the file name is empty";
  std::error_code ec;
  if (fs::is_directory(path, ec)) return path.string() + " is a folder";
  const fs::path folder = FolderOf(path);
  if (!fs::is_directory(folder, ec))
    return path.string() + ": the folder " + folder.string() + " does not exist";
  if (access(folder.c_str(), W_OK) != 0)
    return path.string() + ": the folder " + folder.string() + " is not writable";
  return {};
}

}  // namespace dh::app
