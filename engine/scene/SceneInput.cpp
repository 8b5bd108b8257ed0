/*
 * Parses a scene on the first request and hands the same drafts to later loads, each with its own
 * problem list.
 */
#include "engine/scene/SceneInput.h"

namespace dh {

SceneInput::SceneInput(const ContentFolder& folder, const std::string& file, const std::string* text)
    : file_(file), reader_(folder), parser_(reader_, firstProblems_) {
  if (text) reader_.Overlay(file_, *text);
}

const std::vector<std::unique_ptr<ObjectDraft>>& SceneInput::TopDrafts(Problems& problems) {
  parser_.ReportTo(problems);
  if (parsed_) {
    // Templates parsed by an earlier load may have raised the parser's count.
    parser_.SetObjectCount(sceneObjects_);
    return top_;
  }
  for (ObjectDraft& draft : parser_.ParseScene(file_))
    top_.push_back(std::make_unique<ObjectDraft>(std::move(draft)));
  sceneObjects_ = parser_.ObjectCount();
  parsed_ = true;
  return top_;
}

}  // namespace dh
