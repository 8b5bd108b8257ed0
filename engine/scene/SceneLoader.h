#pragma once
// The work behind SceneFile. Prepare turns the expanded object drafts into a flat list of nodes
// (parents before children, in file order, which is the order objects are created in), makes each
// node's components and reads their fields, then resolves references:
//  - a component reference is set at once: the component made here is the one the scene will have;
//  - an object reference waits for Build, when the objects exist.
// A field that names a template file ({"template": "file"}) gets a copy of that template under
// one inactive "Templates" object of the scene, made once per file; stations clone from there.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/DraftParser.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/ObjectDraft.h"
#include "engine/scene/SceneInput.h"

namespace dh {

class SceneBuild;
class World;

/// Loads one scene: Prepare checks and gets everything ready, Build creates the objects.
class SceneLoader {
 public:
  static constexpr const char* kTemplateHolder = "Templates";

  /// Loads from `input`, which may have served earlier loads of the same scene.
  SceneLoader(const SceneBuild& build, std::string file, std::shared_ptr<SceneInput> input);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  /// Reads and checks the whole scene; the problems, empty when it can be built.
  const Problems& Prepare();
  /// Creates the prepared objects in the world (not yet live). Only after a Prepare without problems.
  void Build(World& world);

 private:
  struct Node {
    const ObjectDraft* draft = nullptr;
    int parent = -1;
    std::vector<int> children;
    std::string id;
    std::vector<std::unique_ptr<Component>> components;
    GameObject* built = nullptr;
  };
  struct PendingReference {
    int owner;
    std::string label;
    FieldRef field;
    const Json* value;
    Where where;
  };
  struct ObjectLink {
    Ref<GameObject>* field;
    int target;
  };

  void AddTrees(const std::vector<const ObjectDraft*>& drafts, int parent);
  int AddNode(const ObjectDraft& draft, int parent, std::string id);
  void ReadNewNodes();
  void ReadComponents(int node);
  void Resolve(const PendingReference& ref);
  int ResolvePath(int owner, std::string_view path, const Where& where);
  int Child(int parent, std::string_view id) const;
  int TemplateNode(const Json& file, const Where& where);
  void LinkComponent(const PendingReference& ref, int target, std::string_view selector,
                     const std::string& shown);
  void CheckTemplateHolderId();

  const SceneBuild& build_;
  std::string file_;
  std::shared_ptr<SceneInput> input_;  // owns the scene's drafts, which the nodes point at
  Problems problems_;
  FieldReader fields_;
  std::vector<std::unique_ptr<ObjectDraft>> drafts_;  // the template copies the nodes point at
  std::vector<Node> nodes_;
  std::vector<int> roots_;
  std::size_t read_ = 0;  // nodes whose components are made
  int current_ = -1;      // the node whose fields are being read
  std::vector<PendingReference> pending_;
  std::vector<ObjectLink> links_;
  int holder_ = -1;
  std::map<std::string, int> templates_;  // template file -> its node under the holder
};

}  // namespace dh
