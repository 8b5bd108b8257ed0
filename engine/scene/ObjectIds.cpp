/*
 * Keeps the ids that objects were given in their scene files and works out id paths from them on
 * demand. ChildIds numbers the live children of one parent; IdOf and PathOf pick from that list,
 * and Find walks down it segment by segment. Only recorded ids are stored, so a computed id can
 * change when siblings are added, renamed or destroyed.
 */
#include "engine/scene/ObjectIds.h"

#include <unordered_set>

#include "engine/core/World.h"
#include "engine/scene/ObjectDraft.h"

namespace dh {

void ObjectIds::Set(GameObject& object, std::string id) {
  ids_[&object] = {Ref<GameObject>(&object), std::move(id)};
  // Entries whose object is gone are swept only when the map reaches the limit, which then becomes
  // twice what is left but at least 1024: 600 survivors give 1200, 400 give 1024.
  if (ids_.size() < purgeAt_) return;
  std::erase_if(ids_, [](const auto& entry) { return !entry.second.object; });
  purgeAt_ = std::max<std::size_t>(1024, ids_.size() * 2);
}

const std::string* ObjectIds::Recorded(const GameObject& object) const {
  auto it = ids_.find(&object);
  if (it == ids_.end() || it->second.object.Get() != &object) return nullptr;
  return &it->second.id;
}

std::vector<GameObject*> ObjectIds::Children(const GameObject* parent) const {
  std::vector<GameObject*> children;
  if (parent) {
    for (GameObject* c : parent->Children())
      if (!c->IsDestroyed()) children.push_back(c);
    return children;
  }
  for (const auto& o : world_.Objects())
    if (!o->Parent() && !o->IsDestroyed()) children.push_back(o.get());
  return children;
}

std::vector<std::string> ObjectIds::ChildIds(const GameObject* parent) const {
  std::vector<std::string> ids;
  std::unordered_set<std::string> used;
  // Hierarchy order alone decides who keeps an id, so even a recorded one gets "#2" when an
  // earlier sibling has taken it.
  for (GameObject* child : Children(parent)) {
    const std::string* recorded = Recorded(*child);
    std::string base = recorded ? *recorded : IdFromName(child->name);
    std::string id = base;
    for (int n = 2; used.contains(id); ++n) id = base + "#" + std::to_string(n);
    used.insert(id);
    ids.push_back(std::move(id));
  }
  return ids;
}

std::string ObjectIds::IdOf(const GameObject& object) const {
  std::vector<GameObject*> siblings = Children(object.Parent());
  std::vector<std::string> ids = ChildIds(object.Parent());
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == &object) return ids[i];
  // Reached for an object that Children leaves out, such as one being destroyed.
  return IdFromName(object.name);
}

std::string ObjectIds::PathOf(const GameObject& object) const {
  std::string path = IdOf(object);
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = IdOf(*o) + "/" + path;
  return path;
}

GameObject* ObjectIds::Find(std::string_view path) const {
  GameObject* current = nullptr;
  std::size_t start = 0;
  // With <= a trailing slash still counts: "house/" ends in an empty segment, which is looked up
  // like the others.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view segment = path.substr(start, slash - start);
    std::vector<GameObject*> children = Children(current);
    std::vector<std::string> ids = ChildIds(current);
    GameObject* next = nullptr;
    for (std::size_t i = 0; i < ids.size() && !next; ++i)
      if (ids[i] == segment) next = children[i];
    if (!next) return nullptr;
    current = next;
    start = slash + 1;
  }
  return current;
}

}  // namespace dh
