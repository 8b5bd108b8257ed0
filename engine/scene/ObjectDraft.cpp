/*
 * Makes the ids that tell scene objects apart among their siblings. IdFromName turns a name into a
 * usable id, IdProblem judges a written id by the same rules, and SiblingIds combines written ids
 * with numbered names.
 */
#include "engine/scene/ObjectDraft.h"

#include <unordered_set>

namespace dh {

std::string IdFromName(std::string_view name) {
  std::string id(name);
  for (char& c : id)
    if (c == '/' || c == ':') c = '_';
  // An empty name becomes "_" and ".." becomes "_..", so IdProblem has nothing against the result.
  if (id.empty() || id == "." || id == "..") id = "_" + id;
  return id;
}

std::string IdProblem(std::string_view id) {
  if (id.empty()) return "the id is empty";
  if (id == "." || id == "..") return "the id '" + std::string(id) + "' is kept for relative references";
  if (id.find_first_of("/:") != std::string_view::npos)
    return "the id '" + std::string(id) + "' may not contain '/' or ':', which references use";
  return "";
}

std::vector<std::string> SiblingIds(const std::vector<const ObjectDraft*>& siblings) {
  std::vector<std::string> ids(siblings.size());
  std::unordered_set<std::string> used;
  // Written ids are claimed before a name is tried. With two siblings named Door and a third whose
  // written id is Door#2, the names become Door and Door#3.
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i]->id) {
      ids[i] = *siblings[i]->id;
      used.insert(ids[i]);
    }
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i]->id) continue;
    std::string base = IdFromName(siblings[i]->name.value_or(""));
    std::string id = base;
    for (int n = 2; used.contains(id); ++n) id = base + "#" + std::to_string(n);
    used.insert(id);
    ids[i] = id;
  }
  return ids;
}

}  // namespace dh
