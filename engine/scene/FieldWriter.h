#pragma once
// Writes reflected fields as JSON in the form the loader reads, so that a dump can be loaded as a
// scene. References are written as absolute id paths; a component reference adds ":Type", and
// "[n]" when the object has more than one component of that type and it is not the first.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/scene/Json.h"

namespace dh {

/// Turns field values into scene-file JSON.
class FieldWriter {
 public:
  using PathOf = std::function<std::string(const GameObject&)>;
  explicit FieldWriter(PathOf pathOf) : pathOf_(std::move(pathOf)) {}

  Json Write(const FieldRef& field) const;
  /// An object of every field by name, in the order the reflection lists them.
  Json WriteFields(const std::vector<std::pair<std::string_view, FieldRef>>& fields) const;

  /// "path:Type" or "path:Type[n]" for a component.
  std::string ComponentPath(const Component& component) const;

 private:
  PathOf pathOf_;
};

}  // namespace dh
