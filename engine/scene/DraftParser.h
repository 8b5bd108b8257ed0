#pragma once
// Reads scene files, include files and template files into ObjectDraft trees, expanding includes
// and template instances as it goes. Includes and templates may nest; a file that (through others)
// uses itself is reported instead of followed. Nesting depth and the number of objects are capped,
// so that a broken or hostile file cannot exhaust the stack or the memory.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ContentFolder.h"
#include "engine/scene/ObjectDraft.h"

namespace dh {

/// Turns scene, include and template files into object drafts, with problems at their places.
class DraftParser {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr int kMaxObjects = 200000;

  DraftParser(ContentReader& reader, Problems& problems) : reader_(reader), problems_(&problems) {}

  /// Where later problems go (a parser kept for another load of the same files reports to it).
  void ReportTo(Problems& problems) { problems_ = &problems; }
  /// Objects counted against kMaxObjects so far; a kept parser goes back to the scene's own count
  /// before the next load asks it for templates again.
  int ObjectCount() const { return objectCount_; }
  void SetObjectCount(int count) { objectCount_ = count; }

  /// The top-level objects of a scene file: those of its includes first, then its own.
  std::vector<ObjectDraft> ParseScene(const std::string& name);
  /// A template file as one object (with the template's own nesting expanded).
  std::optional<ObjectDraft> ParseTemplate(std::string_view written, const Where& where, int depth = 0);

 private:
  struct CachedTemplate {
    std::optional<ObjectDraft> draft;
    int objectCount = 0;
  };

  void ParseSceneFile(const std::string& name, const Where& from, std::vector<ObjectDraft>& out);
  void ParseIncludes(const Json& list, const Where& where, std::vector<ObjectDraft>& out);
  std::optional<ObjectDraft> ParseObject(const Json& entry, const Where& where, int depth);
  void ParseObjectKey(const std::string& key, const Json& value, const Where& where, int depth,
                      ObjectDraft& draft);
  void ParseTransform(const Json& value, const Where& where, ObjectDraft& draft);
  void ParseComponents(const Json& value, const Where& where, ObjectDraft& draft);
  std::optional<ComponentDraft> ParseComponent(const Json& entry, const Where& where);
  bool CountObjects(int count, const Where& where);
  bool EnterFile(const std::string& name, const Where& from, const char* what);
  void LeaveFile() { chain_.pop_back(); }

  ContentReader& reader_;
  Problems* problems_;
  std::vector<std::string> chain_;  // files being expanded, outermost first
  std::set<std::string> included_;
  std::map<std::string, CachedTemplate> templates_;
  int objectCount_ = 0;
  bool tooMany_ = false;
};

/// Lays an instance's changes over its template: values replace, components match by type (the
/// n-th of a type changes the n-th of that type), children match by id; the rest is added.
void MergeOverride(ObjectDraft& base, ObjectDraft over);

}  // namespace dh
