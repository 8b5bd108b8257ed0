// libFuzzer target: one scene file read against a build opened once (the main build, or the
// folder named by DH_FUZZ_BUILD), loaded and played for two frames.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/SceneFileLoad.h"

namespace {

const dh::SceneBuild& Build() {
  static const std::shared_ptr<dh::SceneBuild> build = [] {
    const char* chosen = std::getenv("DH_FUZZ_BUILD");
    const std::filesystem::path folder = chosen && *chosen ? chosen : DH_SOURCE_DIR "/content/main";
    dh::Problems problems;
    std::shared_ptr<dh::SceneBuild> opened = dh::fuzz::OpenFuzzBuild(folder, problems);
    if (!opened) {
      std::fprintf(stderr, "SceneFileFuzz: the build %s cannot be opened:\n", folder.c_str());
      for (const std::string& p : problems.Texts()) std::fprintf(stderr, "  %s\n", p.c_str());
      std::exit(2);
    }
    return opened;
  }();
  return *build;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Build();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dh::fuzz::SceneLoadOutcome outcome =
      dh::fuzz::LoadSceneText(Build(), std::string_view(reinterpret_cast<const char*>(data), size));
  if (!outcome.faults.empty()) {
    std::fprintf(stderr, "loader fault: %s\n", outcome.faults[0].c_str());
    std::abort();
  }
  return 0;
}
