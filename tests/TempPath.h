#pragma once
// Names for tests' temporary files and folders that no other test process picks at the same time.
// The process id alone is not enough: under node (the browser build's tests) every process has the
// same one.
#include <filesystem>
#include <random>
#include <string>

namespace dh::test {

/// A path in the system's temporary folder: `stem`, a random part, then `extension`; nothing is
/// made there.
inline std::filesystem::path UniqueTempPath(const std::string& stem, const std::string& extension = "") {
  static std::mt19937_64 random{(static_cast<uint64_t>(std::random_device{}()) << 32) ^
                                std::random_device{}()};
  return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(random()) + extension);
}

}  // namespace dh::test
