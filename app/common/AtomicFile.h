#pragma once
// Output files are written whole or not at all. The bytes go to a hidden temporary file beside the
// target (same folder, so same file system) and only a complete file is renamed over the target,
// which POSIX makes a single step: a reader, a crash or a full disk never leaves half a file.
#include <filesystem>
#include <string>
#include <string_view>

namespace dh::app {

/// A temporary file beside `target` that becomes the target on Commit and is removed otherwise.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  const std::filesystem::path& Target() const { return target_; }
  /// Where to write the content before committing.
  const std::filesystem::path& TempPath() const { return temp_; }
  /// Renames the temporary file over the target. False (with `error` set) when that fails; the
  /// temporary file is removed either way.
  bool Commit(std::string& error);

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  bool done_ = false;
};

/// Writes `bytes` to `path` whole or not at all. False with `error` set when it cannot.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

/// Why an output file could not be written at `path`, or empty when its folder exists and the
/// path is not a folder itself. Checked before a run so that a typo costs no run.
std::string OutputPathProblem(const std::filesystem::path& path);

}  // namespace dh::app
