#pragma once
// Ids of objects at run time, so that dumps, scripts and reference paths name objects the way the
// scene files do. An object loaded from a file keeps the id it had there. Any other object (a
// clone, an object made by code) is known by its name with "/" and ":" made "_"; among siblings the
// first of an id keeps it and later ones get "#2", "#3", ... in the order of the hierarchy.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace dh {

/// The id paths ("house/door") by which files, dumps and scripts name objects.
class ObjectIds : public WorldSystem {
 public:
  explicit ObjectIds(World& world) : world_(world) {}

  /// Records the id an object was given in its scene file.
  void Set(GameObject& object, std::string id);
  /// The ids of the children of `parent` (of the root objects when null), in hierarchy order.
  /// Objects being destroyed are left out.
  std::vector<std::string> ChildIds(const GameObject* parent) const;
  /// The live children of `parent`, or the roots, in the order ChildIds names them.
  std::vector<GameObject*> Children(const GameObject* parent) const;
  std::string IdOf(const GameObject& object) const;
  /// "house/door": the ids from the root down.
  std::string PathOf(const GameObject& object) const;
  /// The object at an id path from the roots, or null.
  GameObject* Find(std::string_view path) const;

 private:
  struct Entry {
    Ref<GameObject> object;  // tells a recorded object from a new one at the same address
    std::string id;
  };
  const std::string* Recorded(const GameObject& object) const;

  World& world_;
  std::unordered_map<const GameObject*, Entry> ids_;
  std::size_t purgeAt_ = 1024;
};

}  // namespace dh
