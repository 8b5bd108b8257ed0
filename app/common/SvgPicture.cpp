/*
 * Walks an SVG's text once, at construction, and collects findings about markup that is malformed
 * or would not be drawn. Scan goes from tag to tag with a stack of open elements: the root goes to
 * ReadRoot, and start tags below it go to ReadTag, apart from those skipped along with notes. Both
 * can end in CheckAttributes, which gathers url(#id) references to be matched with gradient ids
 * after the last tag, since a shape may come before its gradient. ReadRoot also keeps offsets into
 * text_, at which AtSize later splices in a new size, so text_ must stay unchanged after the scan.
 */
#include "app/common/SvgPicture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace dh::app {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// `at` may equal the text's length, but beyond it substr throws. A prefix cut short by the end of
// the text compares unequal.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// What the game's reader draws, and what only holds information for authors' tools.
constexpr std::array kDrawn = {"svg",           "g",        "path",    "rect", "circle", "ellipse",
                               "line",          "polyline", "polygon", "defs", "stop",   "linearGradient",
                               "radialGradient"};
// Elements inside one of these are not handed to ReadTag, so a <text> within <metadata> gives no
// finding.
constexpr std::array kNotes = {"title", "desc", "metadata"};
constexpr std::array kLeftOutProperties = {"filter", "mask", "clip-path"};

// Comparing a const char* with a string_view compares the characters, not the addresses, so names
// cut from the file match.
template <std::size_t N>
bool Holds(const std::array<const char*, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string WhyNotDrawn(const std::string& name) {
  const std::string element = "<" + name + ">";
  if (name == "text" || name == "tspan" || name == "textPath")
    return element + " is not drawn: pictures carry no text, draw letters as paths if a picture needs them";
  if (name == "use") return element + " is not drawn: repeat the shapes it refers to instead";
  // SVG's filter primitives share the prefix, as in feBlend and feGaussianBlur.
  if (name == "filter" || name.starts_with("fe")) return element + " is not drawn: filters are left out";
  if (name == "mask" || name == "clipPath")
    return element + " is not drawn: masks and clip paths are left out, draw only the visible shape";
  if (name == "pattern") return element + " is not drawn: patterns are left out, draw the repeats as shapes";
  return element + " is not drawn (the game draws shapes, paths, fills, strokes, gradients and transforms)";
}

// The id of "url(#id)", or empty.
std::string UrlTarget(std::string_view value) {
  const std::size_t open = value.find("url(#");
  if (open == std::string_view::npos) return {};
  const std::size_t close = value.find(')', open);
  if (close == std::string_view::npos) return {};
  // The 5 is the length of "url(#": in "url(#a)" open is 0 and close is 6, which leaves one
  // character, "a".
  return std::string(value.substr(open + 5, close - open - 5));
}

}  // namespace

// One start or end tag as Scan read it. Its offsets count from the start of text_, so ReadRoot can
// keep them after the tag itself is gone.
struct SvgPicture::Tag {
  struct Attribute {
    // The value is the raw text between the quotes; entities such as &amp; stay as written.
    std::string name, value;
    std::size_t begin = 0, end = 0;  // the whole `name="value"` in the text
  };
  std::string name;
  std::vector<Attribute> attributes;
  int line = 0;
  std::size_t nameEnd = 0;
  bool closing = false, selfClosing = false;

  // The result points into `attributes`, so it is good only while the tag lives and the vector is
  // unchanged.
  const Attribute* Find(std::string_view key) const {
    for (const Attribute& a : attributes)
      if (a.name == key) return &a;
    return nullptr;
  }
};

SvgPicture::SvgPicture(std::string text) : text_(std::move(text)) {
  Scan();
}

// Looks no further than the first character after a byte-order mark and white space, so other
// markup passes too. Empty or blank input gives false.
bool SvgPicture::LooksLikeSvg(std::string_view bytes) {
  std::size_t i = 0;
  if (StartsWith(bytes, 0, "\xEF\xBB\xBF")) i = 3;  // a byte-order mark
  while (i < bytes.size() && IsSpace(bytes[i])) ++i;
  return i < bytes.size() && bytes[i] == '<';
}

// A small XML reader: enough to walk an SVG file's elements with their lines and attributes,
// and to refuse files that are not well formed, since the game's reader would guess at them.
void SvgPicture::Scan() {
  const std::string_view t = text_;
  std::vector<std::pair<std::string, int>> open;  // element names with their lines
  int line = 1;
  std::size_t counted = 0;
  // Counts newlines only from the last position asked for, which keeps the whole scan linear.
  // Positions must therefore come in rising order: an earlier one would give std::count a reversed
  // range.
  auto lineAt = [&](std::size_t at) {
    line += static_cast<int>(std::count(t.begin() + counted, t.begin() + at, '\n'));
    counted = at;
    return line;
  };
  bool rootSeen = false;
  int notesDepth = 0;  // inside <title>, <desc> or <metadata>: nothing there is drawn
  std::size_t at = 0;
  while (at < t.size()) {
    const std::size_t lt = t.find('<', at);
    const std::size_t textEnd = lt == std::string_view::npos ? t.size() : lt;
    // Without this the byte-order mark would count as stray text before the root.
    const std::size_t bom = at == 0 && StartsWith(t, 0, "\xEF\xBB\xBF") ? 3 : 0;
    const std::size_t stray = t.substr(at + bom, textEnd - at - bom).find_first_not_of(" \t\r\n");
    // Text inside an open element is passed over; before and after the root only white space may
    // stand.
    if (open.empty() && stray != std::string_view::npos)
      return Add(lineAt(at + bom + stray), "there is text outside the <svg> element");
    if (lt == std::string_view::npos) break;
    const int tagLine = lineAt(lt);
    // Moves `at` behind the construct that starts at lt. On false the finding is already added, so
    // the callers just return.
    auto skipTo = [&](std::string_view end, const char* what) {
      const std::size_t found = t.find(end, lt);
      if (found == std::string_view::npos) {
        Add(tagLine, std::string(what) + " is never closed");
        return false;
      }
      at = found + end.size();
      return true;
    };
    // Comments and CDATA sections have to be tried before the plain "<!" below, which they also
    // start with: taken for a document type, "<!-- a > b -->" would end at its first '>'.
    if (StartsWith(t, lt, "<!--")) {
      if (!skipTo("-->", "a comment")) return;
      continue;
    }
    if (StartsWith(t, lt, "<![CDATA[")) {
      if (!skipTo("]]>", "a CDATA section")) return;
      continue;
    }
    if (StartsWith(t, lt, "<?")) {
      if (!skipTo("?>", "a processing instruction")) return;
      continue;
    }
    if (StartsWith(t, lt, "<!")) {
      // In "<!DOCTYPE svg [" the bracket comes before any '>'. A search that finds nothing gives
      // npos, the greatest value, so a missing '[' never passes as the earlier one.
      if (t.find('[', lt) < t.find('>', lt))
        return Add(tagLine, "a document type with its own declarations is not read");
      if (!skipTo(">", "a document type")) return;
      continue;
    }
    // An element's start or end tag.
    Tag tag;
    tag.line = tagLine;
    std::size_t i = lt + 1;
    if (i < t.size() && t[i] == '/') {
      tag.closing = true;
      ++i;
    }
    const std::size_t nameBegin = i;
    while (i < t.size() && !IsSpace(t[i]) && t[i] != '/' && t[i] != '>') ++i;
    tag.name = std::string(t.substr(nameBegin, i - nameBegin));
    tag.nameEnd = i;
    if (tag.name.empty()) return Add(tagLine, "a '<' starts no element");
    for (;;) {
      while (i < t.size() && IsSpace(t[i])) ++i;
      if (i >= t.size()) return Add(tagLine, "the tag <" + tag.name + " is never closed");
      if (t[i] == '>') break;
      // A '/' without a '>' behind it falls through, is read as an attribute with an empty name
      // and is refused below.
      if (t[i] == '/' && i + 1 < t.size() && t[i + 1] == '>') {
        tag.selfClosing = true;
        ++i;
        break;
      }
      Tag::Attribute a;
      a.begin = i;
      while (i < t.size() && !IsSpace(t[i]) && t[i] != '=' && t[i] != '>' && t[i] != '/') ++i;
      a.name = std::string(t.substr(a.begin, i - a.begin));
      while (i < t.size() && IsSpace(t[i])) ++i;
      if (a.name.empty() || i >= t.size() || t[i] != '=')
        return Add(tagLine, "<" + tag.name + "> has an attribute without a value");
      ++i;
      while (i < t.size() && IsSpace(t[i])) ++i;
      const char quote = i < t.size() ? t[i] : '\0';
      // The value runs to the next quote of the same kind, so it may hold the other kind, and a
      // '>' inside it does not end the tag.
      const std::size_t close = quote == '"' || quote == '\'' ? t.find(quote, i + 1) : std::string_view::npos;
      if (close == std::string_view::npos)
        return Add(tagLine, "the attribute " + a.name + " of <" + tag.name + "> has no quoted value");
      a.value = std::string(t.substr(i + 1, close - i - 1));
      i = close + 1;
      // The span is half open: width="10" beginning at 20 ends at 30, just behind its closing
      // quote.
      a.end = i;
      tag.attributes.push_back(std::move(a));
    }
    at = i + 1;
    if (tag.closing) {
      // Elements must close in the reverse order of their opening: "<g><path></g>" stops here with
      // "</g> closes <path>".
      if (open.empty() || open.back().first != tag.name)
        return Add(tagLine, "</" + tag.name + "> closes " +
                                (open.empty() ? std::string("nothing") : "<" + open.back().first + ">"));
      if (Holds(kNotes, tag.name) && notesDepth > 0) --notesDepth;
      open.pop_back();
      continue;
    }
    if (open.empty()) {
      // A self-closing root is never put on the stack, so an empty stack alone cannot tell the
      // first element from a second one.
      if (rootSeen) return Add(tagLine, "there is a second element after the <svg> element");
      rootSeen = true;
      if (tag.name != "svg")
        return Add(tagLine, "the picture must be an <svg> element, not <" + tag.name + ">");
      ReadRoot(tag);
    } else if (notesDepth == 0) {
      ReadTag(tag);
    }
    if (!tag.selfClosing) {
      if (Holds(kNotes, tag.name) || notesDepth > 0) ++notesDepth;
      open.emplace_back(tag.name, tagLine);
    }
  }
  if (!open.empty()) return Add(open.back().second, "<" + open.back().first + "> is never closed");
  if (!rootSeen) return Add(1, "there is no <svg> element");
  // Reached only when the text was read to its end. After an early return the gradient ids may be
  // incomplete, and good references would be reported.
  for (const auto& [refLine, id] : references_)
    if (std::find(gradients_.begin(), gradients_.end(), id) == gradients_.end())
      Add(refLine, "url(#" + id + ") names no gradient of this picture (only gradients are drawn)");
}

void SvgPicture::ReadRoot(const Tag& tag) {
  rootNameEnd_ = tag.nameEnd;
  // Attributes are visited in text order, so the spans come out ascending and apart, as AtSize
  // needs them.
  for (const Tag::Attribute& a : tag.attributes)
    if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio")
      rootSizeAttributes_.emplace_back(a.begin, a.end);
  const Tag::Attribute* box = tag.Find("viewBox");
  std::array<float, 4> v{};
  bool read = false;
  if (box) {
    std::string numbers = box->value;
    // The numbers may be parted by commas or spaces: "0,0,64,32" is read as "0 0 64 32" and gives
    // a width of 64 and a height of 32.
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::istringstream in(numbers);
    read = static_cast<bool>(in >> v[0] >> v[1] >> v[2] >> v[3]);
  }
  // Written as "not above 0" so that a NaN would be refused as well. The view size then stays 0.
  if (!read || !(v[2] > 0) || !(v[3] > 0)) {
    Add(tag.line,
        "the <svg> element needs a viewBox=\"x y width height\" with a width and height above 0, "
        "so that the picture can be drawn at any size");
  } else {
    viewWidth_ = v[2];
    viewHeight_ = v[3];
  }
  CheckAttributes(tag);
}

void SvgPicture::ReadTag(const Tag& tag) {
  // kDrawn lists svg, so a nested one has to be refused before that test.
  if (tag.name == "svg") return Add(tag.line, "an <svg> inside the picture is not drawn; use a <g>");
  // Returning here skips CheckAttributes, so an element that is not drawn gives one finding and
  // not more for its attributes.
  if (!Holds(kDrawn, tag.name) && !Holds(kNotes, tag.name)) return Add(tag.line, WhyNotDrawn(tag.name));
  if (tag.name == "linearGradient" || tag.name == "radialGradient")
    if (const Tag::Attribute* id = tag.Find("id")) gradients_.push_back(id->value);
  CheckAttributes(tag);
}

void SvgPicture::CheckAttributes(const Tag& tag) {
  for (const Tag::Attribute& a : tag.attributes) {
    for (const char* property : kLeftOutProperties) {
      // A property can also stand inside a style: style="filter:blur(2px)" is found by the text
      // "filter:".
      const bool inStyle =
          a.name == "style" && a.value.find(std::string(property) + ":") != std::string::npos;
      if (a.name == property || inStyle)
        Add(tag.line, "the " + std::string(property) + " of <" + tag.name + "> is not drawn");
    }
    if (Holds(kLeftOutProperties, a.name)) continue;  // said already, whatever it refers to
    // On a gradient, href names another gradient to take stops from, so it passes without a
    // finding; its target is not looked up.
    if (a.name == "href" || a.name == "xlink:href") {
      if (tag.name != "linearGradient" && tag.name != "radialGradient")
        Add(tag.line, "the " + a.name + " of <" + tag.name + "> is not followed");
      continue;
    }
    if (std::string id = UrlTarget(a.value); !id.empty()) references_.emplace_back(tag.line, std::move(id));
  }
}

// Copies the text around the dropped spans. With <svg width="10" viewBox="0 0 4 4"> the copy
// breaks after "<svg", puts in the new attributes, leaves out width="10" and goes on from there.
// The old attributes have to go because XML forbids the same attribute twice on one element. The
// scan must have reached the root, as rootNameEnd_ is 0 until then.
std::string SvgPicture::AtSize(int width, int height) const {
  std::string out;
  out.reserve(text_.size() + 64);
  out.append(text_, 0, rootNameEnd_);
  out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" preserveAspectRatio=\"none\"";
  std::size_t from = rootNameEnd_;
  for (const auto& [begin, end] : rootSizeAttributes_) {
    out.append(text_, from, begin - from);
    from = end;
  }
  out.append(text_, from, std::string::npos);
  return out;
}

}  // namespace dh::app
