// libFuzzer target: runner scripts through the script parser, which must never throw and must
// name the file in every problem.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dh::app::ParsedScript parsed = dh::app::ParseScript(text, "fuzz.json");
  for (const dh::SceneProblem& p : parsed.problems.List()) {
    if (p.where.file != "fuzz.json" || p.message.empty()) {
      std::fprintf(stderr, "parser fault: %s\n", p.Text().c_str());
      std::abort();
    }
  }
  return 0;
}
