/*
 * Parses a whole decimal number strictly: the entire text must be used up and the value must lie
 * in the caller's range.
 */
#include "app/common/WholeNumber.h"

#include <charconv>

namespace dh::app {

std::optional<int64_t> ParseWholeNumber(const std::string& text, int64_t min, int64_t max) {
  if (text.empty()) return std::nullopt;
  const bool negative = text[0] == '-';
  if (negative && min >= 0) return std::nullopt;
  const std::size_t digitsFrom = negative ? 1 : 0;
  if (digitsFrom >= text.size() || text[digitsFrom] < '0' || text[digitsFrom] > '9') return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12a" leaves `end` short; a value
  // too large for int64_t gives an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace dh::app
