/*
 * Writes the world as JSON in two walks over the hierarchy. The first, made while the Dumper is
 * constructed, records the id and path of each object; the second writes the objects with their
 * components and nested children. Two walks are needed because a field may refer to an object that
 * is written later. Both get their children from ObjectIds, so the hierarchy must not change
 * between them.
 */
#include "engine/scene/SceneDump.h"

#include <unordered_map>

#include "engine/core/World.h"
#include "engine/scene/FieldWriter.h"
#include "engine/scene/ObjectIds.h"

namespace dh {

namespace {

// Walks the hierarchy once, knowing every object's path before any field names one.
class Dumper {
 public:
  // The writer's callback holds `this`, so a Dumper has to stay where it was constructed.
  explicit Dumper(World& world)
      : ids_(world.System<ObjectIds>()), writer_([this](const GameObject& o) { return PathOf(o); }) {
    Collect(nullptr, "");
  }

  Json Objects() {
    Json list = Json::array();
    for (GameObject* root : ids_.Children(nullptr)) list.push_back(Object(*root));
    return list;
  }

 private:
  // Index i pairs the two lists, so ObjectIds must give children and ids in the same order. A
  // child "door" under the prefix "house" gets the path "house/door".
  void Collect(const GameObject* parent, const std::string& prefix) {
    std::vector<GameObject*> children = ids_.Children(parent);
    std::vector<std::string> ids = ids_.ChildIds(parent);
    for (std::size_t i = 0; i < children.size(); ++i) {
      std::string path = prefix.empty() ? ids[i] : prefix + "/" + ids[i];
      // The recursion needs `path` as its prefix, so it comes before the line that moves it away.
      Collect(children[i], path);
      entries_[children[i]] = {ids[i], std::move(path)};
    }
  }

  // An object that the first walk did not reach has no entry, so ObjectIds works out its path.
  std::string PathOf(const GameObject& object) const {
    auto it = entries_.find(&object);
    return it != entries_.end() ? it->second.path : ids_.PathOf(object);
  }

  static Json TransformJson(Vec3 position, float rotation, Vec3 scale) {
    Json t = Json::object();
    t["position"] = Vec3ToJson(position);
    t["rotation"] = FloatToJson(rotation);
    t["scale"] = Vec3ToJson(scale);
    return t;
  }

  Json Object(const GameObject& object) {
    const Transform& t = object.transform;
    Json o = Json::object();
    // at() throws for an object that Collect did not record.
    o["id"] = entries_.at(&object).id;
    o["name"] = object.name;
    o["tag"] = object.tag;
    o["layer"] = object.layer;
    o["active"] = object.ActiveSelf();
    o["transform"] = TransformJson(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    o["world"] = TransformJson(t.Position(), t.Rotation(), t.LossyScale());
    Json components = Json::array();
    for (const auto& c : object.Components()) {
      if (!c->IsAlive()) continue;  // destroyed, freed at the end of the frame
      Json entry = Json::object();
      entry["type"] = std::string(c->TypeName());
      entry["enabled"] = c->enabled();
      entry["fields"] = writer_.WriteFields(ListFields(*c));
      components.push_back(std::move(entry));
    }
    o["components"] = std::move(components);
    Json children = Json::array();
    for (GameObject* child : ids_.Children(&object)) children.push_back(Object(*child));
    o["children"] = std::move(children);
    return o;
  }

  struct Entry {
    std::string id;
    std::string path;
  };
  ObjectIds& ids_;
  FieldWriter writer_;
  std::unordered_map<const GameObject*, Entry> entries_;
};

}  // namespace

Json DumpWorld(World& world) {
  Dumper dumper(world);
  Json dump = Json::object();
  dump["objects"] = dumper.Objects();
  return dump;
}

std::string DumpWorldText(World& world) {
  return PrettyJson(DumpWorld(world));
}

}  // namespace dh
