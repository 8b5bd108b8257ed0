#pragma once
// Live heap bytes of this benchmark program: its global operator new and delete count every
// allocation made with them (the engine's, the game's, the standard library's containers).
#include <cstddef>

namespace bench {

/// Bytes allocated with operator new and not yet deleted.
std::size_t LiveHeapBytes();

}  // namespace bench
