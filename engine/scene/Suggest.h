#pragma once
// Near misses: an author who writes "Prop_controler" or "sortingLayer" most likely meant a name
// that exists, and being told which saves reading a long list.
#include <string>
#include <string_view>
#include <vector>

namespace dh {

/// The known name closest to `given` (same letters ignoring case, or at most two edits apart
/// for names of four letters or more), or empty when none is close.
std::string ClosestName(std::string_view given, const std::vector<std::string>& known);

/// "; did you mean 'name'?" for the closest name, or empty.
std::string DidYouMean(std::string_view given, const std::vector<std::string>& known);

}  // namespace dh
