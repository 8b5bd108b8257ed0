#pragma once
// Problems found in scene data. Each names the file (relative to the content folder), the place
// in it as a JSON pointer ("/objects/3/components/1/fields/size") and says what is wrong in a
// plain sentence, so that an author can go straight to the spot.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace dh {

/// A place in a content file: the file and a JSON pointer into it.
struct Where {
  std::string file;
  std::string pointer;

  /// The place of a key or list entry below this one.
  Where operator/(std::string_view key) const;
  Where operator/(std::size_t index) const;
  bool operator==(const Where&) const = default;
};

/// One mistake in scene data, at its place.
struct SceneProblem {
  Where where;
  std::string message;

  /// "file: /pointer: message" (the pointer is left out for a whole-file problem).
  std::string Text() const;
  bool operator==(const SceneProblem&) const = default;
};

/// Collects problems; a load goes ahead only when none were found.
class Problems {
 public:
  void Add(const Where& where, std::string message);
  bool Empty() const { return list_.empty(); }
  std::size_t Count() const { return list_.size(); }
  const std::vector<SceneProblem>& List() const { return list_; }
  std::vector<std::string> Texts() const;
  /// Adds the other list's problems that this one does not hold yet.
  void Append(const Problems& other);

 private:
  std::vector<SceneProblem> list_;
  // The texts of list_[0, seenUpTo_), kept between appends so that each costs only its own problems.
  std::unordered_set<std::string> seen_;
  std::size_t seenUpTo_ = 0;
};

/// A name as messages show it: 'name'.
std::string Quote(std::string_view text);

/// A JSON pointer token: "~" and "/" are escaped as "~0" and "~1".
std::string EscapePointerToken(std::string_view key);

}  // namespace dh
