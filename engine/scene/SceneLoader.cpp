/*
 * Prepare flattens the drafts into nodes_, makes the components and reads their fields; references
 * met on the way are queued in pending_ and resolved once the scene's own nodes exist. Resolving
 * one may bring in a template, which adds nodes and can queue more references, so the queue is
 * worked until nothing is left. Build then creates the objects in node order and fills in the
 * object references last. Nodes name each other by index because nodes_ can grow, and so move its
 * elements, during Prepare.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/OperationCheck.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/Suggest.h"

namespace dh {

namespace {

constexpr int kTopLevel = -2;  // "above the roots" while walking a reference path

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty part, so
// callers may read the first element unchecked. The parts are views into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// "Type" or "Type[n]" (n counts from 1); false when malformed.
bool ParseSelector(std::string_view selector, std::string& type, int& nth) {
  nth = 1;
  std::size_t open = selector.find('[');
  type = std::string(selector.substr(0, open));
  if (open == std::string_view::npos) return !type.empty();
  if (selector.back() != ']' || type.empty()) return false;
  // In "Door[12]" the bracket is at 4 and the size is 8, so two characters are taken from position
  // 5: "12".
  std::string_view number = selector.substr(open + 1, selector.size() - open - 2);
  // At most six digits, so the sum below cannot overflow an int.
  if (number.empty() || number.size() > 6) return false;
  nth = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
    nth = nth * 10 + (c - '0');
  }
  return nth >= 1;
}

}  // namespace

SceneLoader::SceneLoader(const SceneBuild& build, std::string file, std::shared_ptr<SceneInput> input)
    : build_(build),
      file_(std::move(file)),
      input_(std::move(input)),
      fields_(build.Assets(), build.sortingLayers, problems_) {
  // References are queued, not resolved, so a field may name an object or component that comes
  // later in the file. The queue keeps a pointer to the JSON value, so the drafts have to stay
  // alive and in place until Prepare is done.
  fields_.onReference = [this](const std::string& label, const FieldRef& field, const Json& value,
                               const Where& where) {
    pending_.push_back({current_, label, field, &value, where});
  };
}

// A kept input outlives the loader, whose problem list its parser reported to.
SceneLoader::~SceneLoader() {
  if (input_) input_->Detach();
}

const Problems& SceneLoader::Prepare() {
  std::vector<const ObjectDraft*> roots;
  for (const std::unique_ptr<ObjectDraft>& draft : input_->TopDrafts(problems_)) roots.push_back(draft.get());
  AddTrees(roots, -1);
  ReadNewNodes();
  // Index loop: resolving a template reference adds nodes, whose fields add references.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // A copy, because Resolve may append to pending_ and so move the elements.
    PendingReference ref = pending_[i];
    Resolve(ref);
  }
  return problems_;
}

// Adds each draft before its children, depth first, so a parent always has a lower index than its
// children; Build relies on this.
void SceneLoader::AddTrees(const std::vector<const ObjectDraft*>& drafts, int parent) {
  std::vector<std::string> ids = SiblingIds(drafts);
  std::unordered_map<std::string, std::size_t> written;
  for (std::size_t i = 0; i < drafts.size(); ++i) {
    // Only ids written in the file are compared here. A duplicate is reported but its node is
    // still added, so that one pass can find the other problems too.
    if (!drafts[i]->id) continue;
    if (!written.emplace(*drafts[i]->id, i).second)
      problems_.Add(drafts[i]->where, "another object here already has the id " + Quote(*drafts[i]->id) +
                                          "; ids must differ among siblings");
  }
  for (std::size_t i = 0; i < drafts.size(); ++i) {
    int node = AddNode(*drafts[i], parent, ids[i]);
    std::vector<const ObjectDraft*> children;
    for (const ObjectDraft& child : drafts[i]->children) children.push_back(&child);
    AddTrees(children, node);
  }
}

// A negative parent makes the node a root. The node keeps the draft's address, so the draft must
// not move afterwards.
int SceneLoader::AddNode(const ObjectDraft& draft, int parent, std::string id) {
  int index = static_cast<int>(nodes_.size());
  Node node;
  node.draft = &draft;
  node.parent = parent;
  node.id = std::move(id);
  nodes_.push_back(std::move(node));
  if (parent >= 0) {
    nodes_[parent].children.push_back(index);
  } else {
    roots_.push_back(index);
  }
  return index;
}

// read_ moves on before each node is read, so no node is read twice and a later call takes just
// the nodes added since.
void SceneLoader::ReadNewNodes() {
  while (read_ < nodes_.size()) ReadComponents(static_cast<int>(read_++));
}

void SceneLoader::ReadComponents(int node) {
  // The onReference callback records this node as the owner, from which relative paths start.
  current_ = node;
  std::vector<std::pair<Component*, const ComponentDraft*>> read;
  for (const ComponentDraft& draft : nodes_[node].draft->components) {
    std::unique_ptr<Component> component = build_.Registry().Create(draft.type);
    if (!component) {
      std::string close = ClosestName(draft.type, build_.Registry().TypeNames());
      problems_.Add(draft.where / "type", "there is no component type " + Quote(draft.type) +
                                              (close.empty() ? "" : "; did you mean " + Quote(close) + "?"));
      // The object's other components are still read, so their problems show up in the same run.
      continue;
    }
    if (draft.enabled) component->SetEnabled(*draft.enabled);
    fields_.ReadFields(ListFields(*component), draft.fields, Quote(draft.type));
    read.push_back({component.get(), &draft});
    // Moving the pointer leaves the component where it is, so the address in `read` and the queued
    // field references stay valid.
    nodes_[node].components.push_back(std::move(component));
  }
  // Operations are checked in a second pass because the check is given all the components of the
  // object.
  std::vector<Component*> sameObject;
  for (const auto& c : nodes_[node].components) sameObject.push_back(c.get());
  for (const auto& [component, draft] : read)
    CheckOperations(*component, *draft, sameObject, build_.Registry(), problems_);
}

void SceneLoader::Resolve(const PendingReference& ref) {
  const Json& value = *ref.value;
  int target = -1;
  std::string_view selector;
  std::string shown;  // the reference as messages show it
  if (value.is_object() && value.contains("template")) {
    for (const auto& [key, v] : value.items())
      if (key != "template")
        problems_.Add(ref.where / key, "unknown key " + Quote(key) + " in a template reference");
    target = TemplateNode(value.at("template"), ref.where / "template");
    shown = "the template";
  } else if (value.is_string()) {
    std::string_view text = value.get_ref<const std::string&>();
    // "house/door:Door[2]" splits into the path "house/door" and the selector "Door[2]". Without a
    // colon the whole text is the path and the selector stays empty.
    std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) selector = text.substr(colon + 1);
    target = ResolvePath(ref.owner, text.substr(0, colon), ref.where);
    shown = Quote(text.substr(0, colon));
  } else {
    problems_.Add(ref.where, Quote(ref.label) + " needs an object path such as \"house/door\", " +
                                 "{\"template\": \"file\"} or null, not " + DescribeJson(value));
    return;
  }
  // A negative target was reported when the lookup failed; for a template that may have been at an
  // earlier reference to the same file.
  if (target < 0) return;
  if (ref.field.kind == FieldKind::ComponentRef) return LinkComponent(ref, target, selector, shown);
  // Looks for the colon itself, since "house/door:" also leaves the selector empty.
  if (value.is_string() && value.get_ref<const std::string&>().find(':') != std::string::npos) {
    problems_.Add(ref.where, Quote(ref.label) + " takes an object, but the reference names a component");
    return;
  }
  // Stores the field's address, so the component must stay in place until Build fills the link.
  links_.push_back({&ref.field.As<Ref<GameObject>>(), target});
}

// Where siblings share an id, the first one wins.
int SceneLoader::Child(int parent, std::string_view id) const {
  const std::vector<int>& candidates = parent == kTopLevel ? roots_ : nodes_[parent].children;
  for (int c : candidates)
    if (nodes_[c].id == id) return c;
  return -1;
}

// From the object "house/door", "../window" goes up to "house" and then down to "window", while
// "house/window" starts at the top of the scene. Returns -1 after adding a problem.
int SceneLoader::ResolvePath(int owner, std::string_view path, const Where& where) {
  if (path.empty()) {
    problems_.Add(where, "the reference names no object");
    return -1;
  }
  std::vector<std::string_view> segments = Split(path, '/');
  bool relative = segments[0] == "." || segments[0] == "..";
  int current = relative ? owner : kTopLevel;
  std::string walked = relative ? "this object" : "the scene";
  for (std::string_view segment : segments) {
    if (segment == ".") continue;
    if (segment == "..") {
      if (current == kTopLevel) {
        problems_.Add(where, "the reference " + Quote(path) + " goes above the top of the scene");
        return -1;
      }
      // Above a root lies kTopLevel, so "../x" from a root finds the root "x", and one more ".."
      // is an error.
      current = nodes_[current].parent >= 0 ? nodes_[current].parent : kTopLevel;
      continue;
    }
    int next = Child(current, segment);
    if (next < 0) {
      std::vector<std::string> ids;
      for (int c : current == kTopLevel ? roots_ : nodes_[current].children) ids.push_back(nodes_[c].id);
      problems_.Add(where, "the reference " + Quote(path) + " names no object: " +
                               (current == kTopLevel ? "the scene" : Quote(nodes_[current].id)) +
                               " has nothing with the id " + Quote(segment) + DidYouMean(segment, ids));
      return -1;
    }
    current = next;
  }
  // A ".." from a root ends here.
  if (current == kTopLevel) {
    problems_.Add(where, "the reference " + Quote(path) + " names the top of the scene, not an object");
    return -1;
  }
  return current;
}

void SceneLoader::LinkComponent(const PendingReference& ref, int target, std::string_view selector,
                                const std::string& shown) {
  const ComponentRefOps& ops = ref.field.ComponentRef();
  const auto& components = nodes_[target].components;
  // A field of an interface type (not a registered type) only knows it takes "a Component".
  std::string accepted(ops.typeName);
  std::string takes = accepted == "Component" ? "" : " (a " + accepted + ")";
  if (selector.empty()) {
    // assign both tests the component and sets the field, so the first one that fits is taken.
    for (const auto& c : components)
      if (ops.assign(ref.field.ptr, c.get())) return;
    problems_.Add(ref.where, shown + " has no component that " + Quote(ref.label) + " takes" + takes);
    return;
  }
  std::string type;
  int nth = 1;
  if (!ParseSelector(selector, type, nth)) {
    problems_.Add(ref.where,
                  "after ':' a reference needs a component type, as in \"house/door:Type\" or "
                  "\"house/door:Type[2]\"");
    return;
  }
  int seen = 0;
  for (const auto& c : components) {
    // seen goes up only for components of the wanted type: for "Door[2]" the first Door makes it 1
    // and is passed over, the second makes it 2 and is used.
    if (c->TypeName() != type || ++seen != nth) continue;
    if (!ops.assign(ref.field.ptr, c.get()))
      problems_.Add(ref.where, shown + ":" + type + " is a " + type + ", which " + Quote(ref.label) +
                                   " does not take" + takes);
    return;
  }
  problems_.Add(ref.where, shown + " has " + (seen == 0 ? "no" : "only " + std::to_string(seen)) +
                               " component" + (seen == 1 ? "" : "s") + " of type " + Quote(type));
}

int SceneLoader::TemplateNode(const Json& file, const Where& where) {
  if (!file.is_string()) {
    problems_.Add(where, "\"template\" must be the path of a template file");
    return -1;
  }
  const std::string& written = file.get_ref<const std::string&>();
  // Templates are looked up by the content folder's name for the file, not by the text written in
  // the field.
  std::optional<std::string> name = input_->Reader().Folder().Name(written, where, problems_);
  if (!name) return -1;
  if (auto known = templates_.find(*name); known != templates_.end()) return known->second;
  templates_[*name] = -1;  // also when it fails: its problems are reported once
  std::optional<ObjectDraft> draft = input_->Parser().ParseTemplate(written, where);
  if (!draft) return -1;
  // The holder is made with the first template that parses, so other scenes get no extra root.
  if (holder_ < 0) {
    auto holder = std::make_unique<ObjectDraft>();
    holder->name = kTemplateHolder;
    holder->active = false;
    holder->where = {file_, ""};
    drafts_.push_back(std::move(holder));
    // Has to run before the holder is added, or the holder would be reported for its own id.
    CheckTemplateHolderId();
    holder_ = AddNode(*drafts_.back(), -1, kTemplateHolder);
  }
  // SiblingIds sees the templates already under the holder, with the new draft last, so back() is
  // the new one's id.
  std::vector<const ObjectDraft*> siblings;
  for (int c : nodes_[holder_].children) siblings.push_back(nodes_[c].draft);
  drafts_.push_back(std::make_unique<ObjectDraft>(std::move(*draft)));
  siblings.push_back(drafts_.back().get());
  // The template keeps its own id unless an earlier template of this scene has it.
  const std::string base = SiblingIds(siblings).back();
  std::string id = base;
  // If "Door" is taken, "Door#2" is tried, then "Door#3", until one is free.
  for (int n = 2; Child(holder_, id) >= 0; ++n) id = base + "#" + std::to_string(n);
  int node = AddNode(*drafts_.back(), holder_, id);
  std::vector<const ObjectDraft*> children;
  for (const ObjectDraft& child : drafts_.back()->children) children.push_back(&child);
  AddTrees(children, node);
  // Set before any reference of the template's own fields is resolved: those join pending_, so a
  // template that names its own file finds this node and is not parsed again.
  templates_[*name] = node;
  int saved = current_;
  ReadNewNodes();  // a reference to one of its components needs them made
  current_ = saved;
  return node;
}

void SceneLoader::CheckTemplateHolderId() {
  for (int root : roots_)
    if (nodes_[root].id == kTemplateHolder)
      problems_.Add(nodes_[root].draft->where,
                    std::string("the id '") + kTemplateHolder +
                        "' is kept for the templates that fields name; use another id");
}

// Can run once per Prepare, since it hands the components over to the objects.
void SceneLoader::Build(World& world) {
  ObjectIds& ids = world.System<ObjectIds>();
  for (Node& node : nodes_) {
    const ObjectDraft& draft = *node.draft;
    // The parent comes earlier in nodes_, so its object already exists.
    GameObject* parent = node.parent >= 0 ? nodes_[node.parent].built : nullptr;
    GameObject* object = world.CreateObject(draft.BuiltName(), parent);
    if (draft.tag) object->tag = *draft.tag;
    if (draft.layer) object->layer = *draft.layer;
    // A missing or true flag leaves the object as CreateObject made it.
    if (draft.active && !*draft.active) object->SetActive(false);
    if (draft.position) object->transform.SetLocalPosition(*draft.position);
    if (draft.rotation) object->transform.SetLocalRotation(*draft.rotation);
    if (draft.scale) object->transform.SetLocalScale(*draft.scale);
    for (auto& component : node.components) object->AddComponent(std::move(component));
    node.components.clear();
    // Registers the id that reference paths were resolved with, including any "#2" added for a
    // template.
    ids.Set(*object, node.id);
    node.built = object;
  }
  // Filled in after the loop, because a link may point at a node that comes later than its owner.
  for (const ObjectLink& link : links_) *link.field = nodes_[link.target].built;
  links_.clear();
}

}  // namespace dh
