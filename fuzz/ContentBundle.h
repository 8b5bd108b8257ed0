#pragma once
// A content folder's JSON files packed into one text, so that a fuzzer can mutate a whole build at
// once and the loader reads it from memory only. Each file starts with a line "=== NAME" (NAME
// relative to the content folder, e.g. "main/build.json"); text before the first such line, or an
// input without one, is the file "fuzz/build.json". The build is the folder of the first
// "*/build.json" in the bundle.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dh::fuzz {

struct ContentBundle {
  std::string buildName = "fuzz";
  std::vector<std::pair<std::string, std::string>> files;
};

inline ContentBundle SplitBundle(std::string_view text) {
  constexpr std::string_view kMark = "=== ";
  ContentBundle bundle;
  std::string name = "fuzz/build.json";
  std::size_t bodyStart = 0, at = 0;
  bool sawMark = false;
  auto finish = [&](std::size_t end) {
    if (sawMark || end > bodyStart)
      bundle.files.emplace_back(name, std::string(text.substr(bodyStart, end - bodyStart)));
  };
  while (at <= text.size()) {
    const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
    if (text.substr(at, kMark.size()) == kMark) {
      finish(at);
      name = std::string(text.substr(at + kMark.size(), lineEnd - at - kMark.size()));
      bodyStart = std::min(lineEnd + 1, text.size());
      sawMark = true;
    }
    if (lineEnd >= text.size()) break;
    at = lineEnd + 1;
  }
  finish(text.size());
  constexpr std::string_view kBuildFile = "/build.json";
  for (const auto& [file, body] : bundle.files) {
    if (file.size() > kBuildFile.size() && file.ends_with(kBuildFile)) {
      bundle.buildName = file.substr(0, file.size() - kBuildFile.size());
      break;
    }
  }
  return bundle;
}

}  // namespace dh::fuzz
