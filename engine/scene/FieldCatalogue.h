#pragma once
// The list of every type that scene files can name, with its fields (what value each takes and
// its default) and its bindable operations, made from the registry and the reflection functions
// so that authors never read a list that has drifted from the code.
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace dh {

/// Markdown: one section per asset kind and per component type, in name order.
std::string FieldCatalogue(const ComponentRegistry& registry);

/// What a field takes, as the catalogue says it ("whole number", "one of `A`, `B`", ...). An empty
/// list is grown by one entry and shrunk back to see what its entries take: use on fresh instances.
std::string DescribeFieldValue(std::string_view name, const FieldRef& field);

}  // namespace dh
