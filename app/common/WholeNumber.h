#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace dh::app {

/// A whole number written in plain digits (with a leading "-" only where `min` is negative),
/// within [min, max]; nothing for anything else ("+3", "3.0", " 3", "0x10", "", "99999999999").
std::optional<int64_t> ParseWholeNumber(const std::string& text, int64_t min, int64_t max);

}  // namespace dh::app
