/*
 * Builds JSON pointers into content files one step at a time and gathers the problems found at
 * those places. Where's operators return a longer pointer, Problems stores it with a message, and
 * Text turns the pair into the line that also serves as the identity for removing duplicates.
 */
#include "engine/scene/SceneProblem.h"

namespace dh {

std::string EscapePointerToken(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') {
      // Each character is escaped once as it is read, so "a/b~c" becomes "a~1b~0c" and an added
      // "~" is not escaped again.
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

Where Where::operator/(std::string_view key) const {
  return {file, pointer + "/" + EscapePointerToken(key)};
}

Where Where::operator/(std::size_t index) const {
  return {file, pointer + "/" + std::to_string(index)};
}

std::string SceneProblem::Text() const {
  if (where.pointer.empty()) return where.file + ": " + message;
  return where.file + ": " + where.pointer + ": " + message;
}

void Problems::Add(const Where& where, std::string message) {
  list_.push_back({where, std::move(message)});
}

std::vector<std::string> Problems::Texts() const {
  std::vector<std::string> texts;
  for (const SceneProblem& p : list_) texts.push_back(p.Text());
  return texts;
}

void Problems::Append(const Problems& other) {
  // A template or include shared by several scenes would otherwise report its problem once per scene.
  for (; seenUpTo_ < list_.size(); ++seenUpTo_) seen_.insert(list_[seenUpTo_].Text());
  // Appending a list to itself adds nothing: its texts are all in seen_ by now, so list_ does not
  // grow while it is walked.
  for (const SceneProblem& p : other.list_) {
    if (!seen_.insert(p.Text()).second) continue;
    list_.push_back(p);
    // The pushed text is already in seen_, so the mark moves along with list_.
    ++seenUpTo_;
  }
}

std::string Quote(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace dh
