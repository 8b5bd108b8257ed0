#pragma once
// Scene files are read and written as JSON that keeps its keys in file order, so that problems
// come out in the order an author reads the file and dumps list fields in declaration order.
// Numbers are written with the fewest digits that read back to the same float, so that a dump
// is short and reading it back gives the same values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/SceneProblem.h"

namespace dh {

using Json = nlohmann::ordered_json;

/// Lists and objects may nest this deep in a file. Reading, copying and writing JSON values
/// recurse once per level, so deeper text would exhaust the stack instead of being reported.
inline constexpr int kMaxJsonNesting = 256;
/// Largest JSON file (scene, template, table, script) that is read: 16 MiB. A bigger one is
/// refused before it is read, so that one huge number or string cannot take the memory.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 16u << 20;

/// The JSON of a file's text, or nothing with one problem for the whole file that says where the
/// text stops being JSON (line and column), so that an author can find the spot. Text longer than
/// kMaxJsonFileBytes or nested deeper than kMaxJsonNesting is refused the same way, unparsed.
std::optional<Json> ParseJsonText(std::string_view text, const std::string& file, Problems& problems);

/// "is N bytes, more than the 16 MiB a JSON file may have" when a file of that size is refused.
std::optional<std::string> JsonFileSizeProblem(std::uintmax_t bytes);

/// "a number", "text", "a list", ... for messages about a value of the wrong type.
const char* DescribeJson(const Json& value);

/// A number that fits a float; nothing for anything else.
std::optional<float> JsonToFloat(const Json& value);
/// A whole number that fits an int (3 and 3.0 both count).
std::optional<int> JsonToInt(const Json& value);
/// [x, y]
std::optional<Vec2> JsonToVec2(const Json& value);
/// [x, y] or [x, y, z]; z is `missingZ` when left out.
std::optional<Vec3> JsonToVec3(const Json& value, float missingZ = 0);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] with channels from 0 to 1.
std::optional<Color> JsonToColor(const Json& value);

/// Indented text with lists of plain values kept on one line ("[1.0, 0.5, 0.0]"), ending in a
/// newline. Bytes that are not UTF-8 are replaced rather than refused.
std::string PrettyJson(const Json& value);

Json FloatToJson(float value);
Json Vec2ToJson(Vec2 v);
Json Vec3ToJson(Vec3 v);
/// "#rrggbb" or "#rrggbbaa" when that is exact, otherwise [r, g, b, a].
Json ColorToJson(Color c);

}  // namespace dh
