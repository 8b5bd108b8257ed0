#pragma once
// Scene data indexes many lists (outfits, colours, dolls) by numbers that are scene data too; an
// index the list does not hold is the author's mistake, and reading past the end would be ours.
#include <cstddef>

/// Entry `index` of `list`, or null when the list has none there.
template <class List>
auto* EntryAt(List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}
