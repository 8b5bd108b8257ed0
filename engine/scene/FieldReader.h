#pragma once
// Reads JSON values into reflected fields, checking every value against the field's type. A value
// that does not fit leaves the field as it was and adds a problem at its place. References to
// objects and components cannot be resolved here (the objects may not exist yet), so they are
// handed to `onReference` with their place; everything else is read at once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/scene/AssetTable.h"
#include "engine/scene/Json.h"
#include "engine/scene/ObjectDraft.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

/// Whether a text field names a sorting layer, which the build must list. By name: fields called
/// "sortingLayerName", or ending in "LayerName" or "SortingLayer".
bool IsSortingLayerField(std::string_view name);

/// Reads field values from scene data into reflected fields.
class FieldReader {
 public:
  using ReferenceHandler =
      std::function<void(const std::string& label, const FieldRef&, const Json& value, const Where& where)>;

  FieldReader(const AssetTable& assets, const std::vector<std::string>& sortingLayers, Problems& problems)
      : assets_(assets), sortingLayers_(sortingLayers), problems_(problems) {}

  /// Gets every non-null object or component reference instead of the reader setting it.
  ReferenceHandler onReference;

  /// Reads the named fields into `fields` (a component's or a record's, from ListFields).
  void ReadFields(const std::vector<std::pair<std::string_view, FieldRef>>& fields,
                  const std::vector<FieldDraft>& values, std::string_view owner);
  /// Reads one value into one field; `label` names the field in messages.
  void Read(const std::string& label, std::string_view name, const FieldRef& field, const Json& value,
            const Where& where);

 private:
  void ReadNamed(const std::vector<std::pair<std::string_view, FieldRef>>& fields,
                 const std::vector<FieldDraft>& values, const std::string& owner,
                 const std::string& labelPrefix);
  void ReadScalar(const std::string& label, const FieldRef& field, const Json& value, const Where& where);
  void ReadText(const std::string& label, std::string_view name, const FieldRef& field, const Json& value,
                const Where& where);
  void ReadEnum(const std::string& label, const FieldRef& field, const Json& value, const Where& where);
  void ReadAsset(const std::string& label, const FieldRef& field, const Json& value, const Where& where);
  void ReadList(const std::string& label, std::string_view name, const FieldRef& field, const Json& value,
                const Where& where);
  void ReadRecord(const std::string& label, const FieldRef& field, const Json& value, const Where& where);
  void Wrong(const std::string& label, const Where& where, const std::string& needs, const Json& value);

  const AssetTable& assets_;
  const std::vector<std::string>& sortingLayers_;
  Problems& problems_;
};

}  // namespace dh
