// The scene-loader fuzzer's harness and its regressions: the main build packed into one bundle
// loads from memory exactly as from its folder, and every input the fuzzer once crashed on (kept
// under tests/fuzz/SceneBuildFuzz/) now loads or is refused with problems, never with a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/BuildLoad.h"
#include "fuzz/SceneFileLoad.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource(DH_SOURCE_DIR);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// As scripts/fuzz.sh packs a seed: build.json first, then the build's and shared/ JSON files,
// then their other files (pictures, sounds) empty, since the loader only needs them to exist.
std::string Bundle(const fs::path& content, const std::string& build) {
  std::string bundle = "=== " + build + "/build.json\n" + ReadFile(content / build / "build.json");
  std::string others;
  for (const char* folder : {"", "shared"}) {
    const fs::path root = *folder ? content / folder : content / build;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string name = fs::relative(entry.path(), content).generic_string();
      const fs::path ext = entry.path().extension();
      if (!entry.is_regular_file() || name == build + "/build.json" || ext == ".md") continue;
      if (ext == ".json") {
        bundle += "=== " + name + "\n" + ReadFile(entry.path());
      } else {
        others += "=== " + name + "\n";
      }
    }
  }
  return bundle + others;
}

TEST(FuzzInputs, BundlesSplitIntoNamedFilesAndNameTheirBuild) {
  struct Case {
    const char* input;
    std::vector<std::pair<std::string, std::string>> files;
    const char* build;
  } cases[] = {
      {"{}", {{"fuzz/build.json", "{}"}}, "fuzz"},
      {"=== a/build.json\n{}\n=== a/s.json\n[1]", {{"a/build.json", "{}\n"}, {"a/s.json", "[1]"}}, "a"},
      {"x\n=== b/build.json\n", {{"fuzz/build.json", "x\n"}, {"b/build.json", ""}}, "fuzz"},
      {"=== /build.json\n{}", {{"/build.json", "{}"}}, "fuzz"},
  };
  for (const Case& c : cases) {
    const dh::fuzz::ContentBundle bundle = dh::fuzz::SplitBundle(c.input);
    EXPECT_EQ(bundle.files, c.files) << c.input;
    EXPECT_EQ(bundle.buildName, c.build) << c.input;
  }
}

TEST(FuzzInputs, MainBuildFromOneBundleLoadsEveryScene) {
  const dh::fuzz::BuildLoadOutcome outcome = dh::fuzz::LoadBuild(Bundle(kSource / "content", "main"));
  EXPECT_TRUE(outcome.opened);
  EXPECT_EQ(outcome.problems, 0u);
  EXPECT_EQ(outcome.scenesLoaded, 5);
  EXPECT_TRUE(outcome.faults.empty()) << outcome.faults.front();
}

TEST(FuzzInputs, EveryKeptCrashInputLoadsOrIsRefusedWithProblems) {
  for (const auto& entry : fs::directory_iterator(kSource / "tests" / "fuzz" / "SceneBuildFuzz")) {
    if (entry.path().filename() == "README") continue;
    const dh::fuzz::BuildLoadOutcome outcome = dh::fuzz::LoadBuild(ReadFile(entry.path()));
    EXPECT_TRUE(outcome.faults.empty()) << entry.path() << ": " << outcome.faults.front();
    EXPECT_TRUE(outcome.scenesLoaded > 0 || outcome.problems > 0) << entry.path();
  }
}

// The scene-file fuzzer's harness against the main build: its seeds load clean (so that the
// fuzzer starts from scenes that reach play), a broken scene is refused with its problems and no
// fault, and every input it once crashed on (tests/fuzz/SceneFileFuzz/) now loads or is refused.
class SceneFileFuzzInputs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dh::Problems problems;
    build_ = dh::fuzz::OpenFuzzBuild(kSource / "content" / "main", problems);
    ASSERT_TRUE(build_) << problems.Texts().front();
  }
  static void TearDownTestSuite() { build_.reset(); }
  static std::shared_ptr<dh::SceneBuild> build_;
};
std::shared_ptr<dh::SceneBuild> SceneFileFuzzInputs::build_;

TEST_F(SceneFileFuzzInputs, SeedsLoadAndBrokenScenesAreRefusedWithProblems) {
  for (const auto& entry : fs::directory_iterator(kSource / "fuzz" / "seeds" / "SceneFileFuzz")) {
    const dh::fuzz::SceneLoadOutcome outcome = dh::fuzz::LoadSceneText(*build_, ReadFile(entry.path()));
    EXPECT_TRUE(outcome.loaded) << entry.path();
    EXPECT_EQ(outcome.problems, 0u) << entry.path();
    EXPECT_TRUE(outcome.faults.empty()) << entry.path() << ": " << outcome.faults.front();
  }
  for (const char* broken : {"", "[1]", R"({"objects": [{"id": "A", "components": [{"type": "Nope"}]}]})",
                             R"({"objects": [{"template": "shared/props/none.json"}]})",
                             R"({"objects": [{"template": "../../etc/passwd"}]})"}) {
    const dh::fuzz::SceneLoadOutcome outcome = dh::fuzz::LoadSceneText(*build_, broken);
    EXPECT_FALSE(outcome.loaded) << broken;
    EXPECT_GT(outcome.problems, 0u) << broken;
    EXPECT_TRUE(outcome.faults.empty()) << broken << ": " << outcome.faults.front();
  }
}

TEST_F(SceneFileFuzzInputs, EveryKeptCrashInputLoadsOrIsRefusedWithProblems) {
  for (const auto& entry : fs::directory_iterator(kSource / "tests" / "fuzz" / "SceneFileFuzz")) {
    if (entry.path().filename() == "README") continue;
    const dh::fuzz::SceneLoadOutcome outcome = dh::fuzz::LoadSceneText(*build_, ReadFile(entry.path()));
    EXPECT_TRUE(outcome.faults.empty()) << entry.path() << ": " << outcome.faults.front();
    EXPECT_TRUE(outcome.loaded || outcome.problems > 0) << entry.path();
  }
}

}  // namespace
