// libFuzzer target: a whole build folder's JSON (see ContentBundle.h) through the scene loader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/BuildLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dh::fuzz::BuildLoadOutcome outcome =
      dh::fuzz::LoadBuild(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!outcome.faults.empty()) {
    std::fprintf(stderr, "loader fault: %s\n", outcome.faults[0].c_str());
    std::abort();
  }
  return 0;
}
