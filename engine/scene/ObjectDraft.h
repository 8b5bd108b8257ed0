#pragma once
// A scene object as the files describe it, before anything is built: what the author wrote, with
// the place of every piece, after templates and includes have been expanded. Values the author
// left out stay empty and take the engine's defaults when the object is built.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Json.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

struct FieldDraft {
  std::string name;
  const Json* value = nullptr;  ///< points into a parsed file that outlives the draft
  Where where;
};

struct ComponentDraft {
  std::string type;
  std::optional<bool> enabled;
  std::vector<FieldDraft> fields;
  Where where;
};

struct ObjectDraft {
  std::optional<std::string> id;  ///< as written; otherwise the name stands in
  std::optional<std::string> name;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vec3> position;
  std::optional<float> rotation;
  std::optional<Vec3> scale;
  std::vector<ComponentDraft> components;
  std::vector<ObjectDraft> children;
  Where where;
  bool fromTemplate = false;  ///< an instance of a template file: never merged into a template child

  /// The name of the object once built: the name, else the id.
  std::string BuiltName() const { return name ? *name : id.value_or(""); }
};

/// The ids of a list of sibling objects, in order. Written ids are kept; an object without one
/// takes its name (with "/" and ":" made "_"), and a name met before gets "#2", "#3", ...
std::vector<std::string> SiblingIds(const std::vector<const ObjectDraft*>& siblings);

/// The id a name gives when no id is written: "/" and ":" (which reference paths use) become "_".
std::string IdFromName(std::string_view name);

/// Why an id as written cannot be used, or empty when it can.
std::string IdProblem(std::string_view id);

}  // namespace dh
