// Inputs the script-parser fuzzer once crashed on (kept under tests/fuzz/ScriptParserFuzz/): each
// now parses, or is refused with problems that name the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/Script.h"

namespace {

TEST(ScriptParserFuzzInputs, EveryKeptCrashInputParsesOrNamesItsProblems) {
  namespace fs = std::filesystem;
  for (const auto& entry :
       fs::directory_iterator(fs::path(DH_SOURCE_DIR) / "tests" / "fuzz" / "ScriptParserFuzz")) {
    if (entry.path().filename() == "README") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const dh::app::ParsedScript parsed = dh::app::ParseScript(text.str(), "kept.json");
    for (const dh::SceneProblem& p : parsed.problems.List()) {
      EXPECT_EQ(p.where.file, "kept.json") << entry.path();
      EXPECT_FALSE(p.message.empty()) << entry.path();
    }
  }
}

}  // namespace
