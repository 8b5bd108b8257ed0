#include "engine/core/Log.h"

#include <algorithm>

namespace dh {

// Lines kept in memory are capped so that a long soak cannot grow without bound.
static constexpr std::size_t kMaxKeptLines = 100000;

void Log::Write(const std::string& line) {
  if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
  lines_.push_back(line);
  if (echo_) echo_(line);
}

bool Log::Contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace dh
