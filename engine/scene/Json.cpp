#include "engine/scene/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace dh {

const char* DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "text";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

std::optional<float> JsonToFloat(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  // Doubles up to half a float step above the largest float still round to it: the shortest text
  // for that float ("3.4028235e+38") reads as such a double.
  constexpr double kRoundsToMax = 3.4028235677973366e+38;
  constexpr double kMax = std::numeric_limits<float>::max();
  double d = value.get<double>();
  if (!std::isfinite(d) || std::fabs(d) >= kRoundsToMax) return std::nullopt;
  return static_cast<float>(std::clamp(d, -kMax, kMax));
}

std::optional<int> JsonToInt(const Json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  if (!value.is_number_float()) return std::nullopt;
  double d = value.get<double>();
  if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(d);
}

std::optional<Vec2> JsonToVec2(const Json& value) {
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  auto x = JsonToFloat(value[0]), y = JsonToFloat(value[1]);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

std::optional<Vec3> JsonToVec3(const Json& value, float missingZ) {
  if (!value.is_array() || value.size() < 2 || value.size() > 3) return std::nullopt;
  auto x = JsonToFloat(value[0]), y = JsonToFloat(value[1]);
  auto z = value.size() == 3 ? JsonToFloat(value[2]) : std::optional<float>(missingZ);
  if (!x || !y || !z) return std::nullopt;
  return Vec3{*x, *y, *z};
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> HexToColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The channel as a byte, when the byte reads back to exactly this channel.
std::optional<int> ExactByte(float channel) {
  if (!(channel >= 0 && channel <= 1)) return std::nullopt;
  int byte = static_cast<int>(std::lround(channel * 255.0f));
  if (static_cast<float>(byte) / 255.0f != channel) return std::nullopt;
  return byte;
}

}  // namespace

std::optional<Color> JsonToColor(const Json& value) {
  if (value.is_string()) return HexToColor(value.get<std::string>());
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto c = JsonToFloat(value[i]);
    if (!c || *c < 0 || *c > 1) return std::nullopt;
    channels[i] = *c;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

bool IsPlain(const Json& value) {
  return !value.is_array() && !value.is_object();
}

std::string Scalar(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Pretty(const Json& value, int indent, std::string& out) {
  const std::string inner(indent + 2, ' ');
  if (value.is_array()) {
    if (value.empty()) {
      out += "[]";
      return;
    }
    bool plain = std::all_of(value.begin(), value.end(), IsPlain);
    out += plain ? "[" : "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!plain) out += inner;
      if (plain) {
        out += Scalar(value[i]);
      } else {
        Pretty(value[i], indent + 2, out);
      }
      if (i + 1 < value.size()) out += plain ? ", " : ",\n";
    }
    out += plain ? "]" : "\n" + std::string(indent, ' ') + "]";
    return;
  }
  if (value.is_object()) {
    if (value.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    std::size_t i = 0;
    for (const auto& [key, item] : value.items()) {
      out += inner + Scalar(Json(key)) + ": ";
      Pretty(item, indent + 2, out);
      out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "}";
    return;
  }
  out += Scalar(value);
}

}  // namespace

std::string PrettyJson(const Json& value) {
  std::string out;
  Pretty(value, 0, out);
  return out + "\n";
}

// The shortest decimal that reads back as the same float, in the notation that is shorter, so that
// 0.1f is written 0.1, not 0.100000001, and 1e10f 10000000000. A float of FLT_DIG significant digits
// or fewer comes back from a rounding to that many (%g drops the trailing zeros), except the tiny
// ones below FLT_MIN, which have fewer digits of their own; the others need up to three digits
// more. (Not std::to_chars: not every C++ library has it for floats.)
Json FloatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;  // JSON has no infinities; null reads back as a problem
  using Limits = std::numeric_limits<float>;
  char text[48];
  const int fewest = std::fabs(value) < Limits::min() ? 1 : Limits::digits10;
  for (int digits = fewest; digits <= Limits::max_digits10; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  if (std::strstr(text, "e+")) {  // a large whole number: all its digits may be shorter
    char whole[48];
    if (std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value)) <=
        static_cast<int>(std::strlen(text)))
      return std::strtod(whole, nullptr);
  }
  return std::strtod(text, nullptr);
}

Json Vec2ToJson(Vec2 v) {
  return Json::array({FloatToJson(v.x), FloatToJson(v.y)});
}

Json Vec3ToJson(Vec3 v) {
  return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
}

Json ColorToJson(Color c) {
  auto r = ExactByte(c.r), g = ExactByte(c.g), b = ExactByte(c.b), a = ExactByte(c.a);
  if (!r || !g || !b || !a)
    return Json::array({FloatToJson(c.r), FloatToJson(c.g), FloatToJson(c.b), FloatToJson(c.a)});
  static const char* kDigits = "0123456789abcdef";
  std::string text = "#";
  for (int byte : {*r, *g, *b, *a}) {
    text += kDigits[byte / 16];
    text += kDigits[byte % 16];
  }
  if (*a == 255) text.resize(7);
  return text;
}

namespace {

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the text first opens a list or object deeper than kMaxJsonNesting, outside strings. The
// parser keeps its own nesting on the heap, but the value it builds is copied and destroyed
// recursively, so the text is measured before anything is built.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonNesting) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

std::string Mebibytes(std::uintmax_t bytes) {
  return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

std::optional<std::string> JsonFileSizeProblem(std::uintmax_t bytes) {
  if (bytes <= kMaxJsonFileBytes) return std::nullopt;
  return "is " + std::to_string(bytes) + " bytes, more than the " + Mebibytes(kMaxJsonFileBytes) +
         " a JSON file may have";
}

std::optional<Json> ParseJsonText(std::string_view text, const std::string& file, Problems& problems) {
  if (auto tooBig = JsonFileSizeProblem(text.size())) {
    problems.Add({file, ""}, *tooBig);
    return std::nullopt;
  }
  if (auto at = TooDeepAt(text)) {
    problems.Add({file, ""}, "nests lists and objects more than " + std::to_string(kMaxJsonNesting) +
                                 " deep (" + LineAndColumn(text, *at + 1) + ")");
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    problems.Add({file, ""}, "is not valid JSON (" + LineAndColumn(text, e.byte) + ")");
  } catch (const Json::exception&) {
    problems.Add({file, ""}, "is not valid JSON (a number is out of range)");
  }
  return std::nullopt;
}

}  // namespace dh
