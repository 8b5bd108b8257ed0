#pragma once
// What a scene's files say, read once: the parsed files, the expanded object drafts of the scene
// and the templates parsed so far. A scene that loaded cleanly keeps its input for the next load
// of the same scene while none of the files it read has changed (their write times and sizes), so
// a change of scenes does not read and expand the same files again; every field is still read
// and checked at each load.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ContentFolder.h"
#include "engine/scene/DraftParser.h"
#include "engine/scene/ObjectDraft.h"

namespace dh {

/// The parsed files and top-level drafts of one scene, for one load or for many.
class SceneInput {
 public:
  /// A scene in `file`; `text` (may be null) stands in for the file.
  SceneInput(const ContentFolder& folder, const std::string& file, const std::string* text);
  SceneInput(const SceneInput&) = delete;
  SceneInput& operator=(const SceneInput&) = delete;

  ContentReader& Reader() { return reader_; }
  DraftParser& Parser() { return parser_; }
  /// The scene's top-level drafts, parsed at the first call with problems going to `problems`;
  /// later calls (a kept input) hand back the same drafts and point the parser at `problems`.
  const std::vector<std::unique_ptr<ObjectDraft>>& TopDrafts(Problems& problems);
  /// Ends a load's use: later problems (there should be none) go nowhere that has gone.
  void Detach() { parser_.ReportTo(firstProblems_); }
  /// Whether a later load may use this input: it was parsed, and no file it read has changed since.
  bool StillCurrent() const { return parsed_ && reader_.FilesUnchanged(); }

 private:
  std::string file_;
  Problems firstProblems_;  // where the parser reports until the first parse
  ContentReader reader_;
  DraftParser parser_;
  std::vector<std::unique_ptr<ObjectDraft>> top_;
  int sceneObjects_ = 0;  // counted by the scene's own files, before any template of a field
  bool parsed_ = false;
};

}  // namespace dh
