#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace dh {

namespace {

// Creation order of the object, then the component's place on it: unique and stable per run.
uint64_t SequenceOf(const Component& component) {
  const GameObject& owner = component.gameObject();
  uint64_t slot = 0;
  const auto& all = owner.Components();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == &component) slot = i;
  return (owner.CreationIndex() << 8) | std::min<uint64_t>(slot, 255);
}

// True when a sorts before b (is drawn behind it).
bool Before(const auto& a, const auto& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;  // farther from the camera first
  return a.sequence < b.sequence;
}

}  // namespace

void RenderSystem::EndFrame(World&) {
  Rebuild();
}

const DrawList& RenderSystem::Rebuild() {
  list_.Clear();
  BuildView();
  BuildWorldItems();
  list_.worldCount = list_.items.size();
  for (auto& overlay : overlays_) overlay(list_);
  return list_;
}

void RenderSystem::BuildView() {
  const Screen& screen = world_.System<Screen>();
  DrawView& view = list_.view;
  view = DrawView{};
  view.screenWidth = screen.width;
  view.screenHeight = screen.height;
  const Camera* camera = Camera::Main(world_);
  if (!camera) return;
  view.hasCamera = true;
  view.cameraPosition = camera->transform().Position();
  view.orthographicSize = camera->orthographicSize;
  view.background = camera->backgroundColor;
}

RenderSystem::SortKey RenderSystem::KeyOf(const SortingGroup& group) const {
  const SortingLayers& layers = world_.System<SortingLayers>();
  return {layers.Index(group.sortingLayerName), group.sortingOrder, group.transform().Position().z,
          SequenceOf(group)};
}

// Nothing a build does changes a group's layer, order or depth (reading them applies what their
// object owed beforehand), so the first renderer's look at a group serves the whole build.
const RenderSystem::SortKey& RenderSystem::KeyThisBuild(GroupEntry& entry) const {
  if (entry.keyBuild != build_) {
    entry.key = KeyOf(*entry.group);
    entry.keyBuild = build_;
  }
  return entry.key;
}

// A renderer's path: the key of each enclosing sorting group, outermost first, then its own.
void RenderSystem::AppendPath(const Renderer& renderer, const DrawItem& item) {
  const std::size_t begin = keys_.size();
  for (const GameObject* o = &renderer.gameObject(); o; o = o->Parent()) {
    if (GroupEntry* entry = GroupEntryOf(*o)) keys_.push_back(KeyThisBuild(*entry));
  }
  std::reverse(keys_.begin() + static_cast<std::ptrdiff_t>(begin), keys_.end());
  keys_.push_back({item.layerIndex, item.order, item.depth, SequenceOf(renderer)});
  paths_.push_back({begin, keys_.size() - begin});
}

// The items are made straight into the list and put in order where they are: a second array of
// items would hold as much again as the list, per renderer, for the whole run.
void RenderSystem::BuildWorldItems() {
  const SortingLayers& layers = world_.System<SortingLayers>();
  ++build_;
  keys_.clear();
  paths_.clear();
  std::vector<DrawItem>& items = list_.items;
  const std::size_t base = items.size();
  for (const Renderer* renderer : renderers_) {
    DrawItem item;
    if (!renderer->MakeDrawItem(item)) continue;
    item.sortingLayer = renderer->sortingLayerName;
    item.layerIndex = layers.Index(renderer->sortingLayerName);
    item.order = renderer->sortingOrder;
    item.object = &renderer->gameObject();
    AppendPath(*renderer, item);
    items.push_back(std::move(item));
  }
  orderOfItems_.resize(items.size() - base);
  for (std::size_t i = 0; i < orderOfItems_.size(); ++i) orderOfItems_[i] = i;
  std::sort(orderOfItems_.begin(), orderOfItems_.end(), [&](std::size_t a, std::size_t b) {
    const Path& pa = paths_[a];
    const Path& pb = paths_[b];
    // Keys are unique per group or renderer, so paths differ at the first level where two items
    // stop sharing a group, and neither path is a prefix of the other.
    for (std::size_t i = 0; i < pa.count && i < pb.count; ++i) {
      const SortKey& ka = keys_[pa.begin + i];
      const SortKey& kb = keys_[pb.begin + i];
      if (ka.sequence == kb.sequence) continue;
      return Before(ka, kb);
    }
    return pa.count < pb.count;
  });
  PlaceInOrder(items.begin() + static_cast<std::ptrdiff_t>(base));
}

// Moves item orderOfItems_[i] to place i, following each cycle of the permutation once; a place
// done is marked by pointing at itself.
void RenderSystem::PlaceInOrder(std::vector<DrawItem>::iterator first) {
  for (std::size_t start = 0; start < orderOfItems_.size(); ++start) {
    if (orderOfItems_[start] == start) continue;
    DrawItem held = std::move(first[static_cast<std::ptrdiff_t>(start)]);
    std::size_t place = start;
    for (;;) {
      const std::size_t from = orderOfItems_[place];
      orderOfItems_[place] = place;
      if (from == start) {
        first[static_cast<std::ptrdiff_t>(place)] = std::move(held);
        break;
      }
      first[static_cast<std::ptrdiff_t>(place)] = std::move(first[static_cast<std::ptrdiff_t>(from)]);
      place = from;
    }
  }
}

// ---------------------------------------------------------------- registries

static bool ChainIsFlat(const GameObject* object) {
  for (; object; object = object->Parent())
    if (Transform::IsFlat(object->transform.LocalScale())) return true;
  return false;
}

void RenderSystem::Add(Renderer& renderer) {
  if (renderer.registryIndex_ >= 0 || renderer.flatIndex_ >= 0) return;
  if (ChainIsFlat(&renderer.gameObject()))
    flat_.Add(renderer);
  else
    renderers_.Add(renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
  renderers_.Remove(renderer);
  flat_.Remove(renderer);
}

void RenderSystem::FlatnessChanged(GameObject& object) {
  Refile(object, ChainIsFlat(object.Parent()));
}

// Moves each listed renderer of the tree to the list its scale now calls for.
void RenderSystem::Refile(GameObject& object, bool aboveFlat) {
  const bool flat = aboveFlat || Transform::IsFlat(object.transform.LocalScale());
  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (!renderer) continue;
    if (flat && renderer->registryIndex_ >= 0) {
      renderers_.Remove(*renderer);
      flat_.Add(*renderer);
    } else if (!flat && renderer->flatIndex_ >= 0) {
      flat_.Remove(*renderer);
      renderers_.Add(*renderer);
    }
  }
  for (GameObject* child : object.Children()) Refile(*child, flat);
}

RenderSystem::GroupEntry* RenderSystem::GroupEntryOf(const GameObject& object) {
  const uint64_t index = object.CreationIndex();
  if (index >= groupOf_.size() || groupOf_[index] < 0) return nullptr;
  return &groups_[static_cast<std::size_t>(groupOf_[index])];
}

// Sets or (null) clears the group in force on an object.
void RenderSystem::SetGroup(const GameObject& object, SortingGroup* group) {
  const uint64_t index = object.CreationIndex();
  if (GroupEntry* entry = GroupEntryOf(object)) {
    if (group) {
      *entry = GroupEntry{&object, group};
      return;
    }
    const int32_t place = groupOf_[index];
    groupOf_[index] = -1;
    if (static_cast<std::size_t>(place) + 1 != groups_.size()) {
      groups_[static_cast<std::size_t>(place)] = groups_.back();
      groupOf_[groups_[static_cast<std::size_t>(place)].object->CreationIndex()] = place;
    }
    groups_.pop_back();
    return;
  }
  if (!group) return;
  if (index >= groupOf_.size()) groupOf_.resize(std::max<std::size_t>(2 * groupOf_.size(), index + 1), -1);
  groupOf_[index] = static_cast<int32_t>(groups_.size());
  groups_.push_back(GroupEntry{&object, group});
}

void RenderSystem::Add(SortingGroup& group) {
  if (!GroupEntryOf(group.gameObject())) SetGroup(group.gameObject(), &group);
}

void RenderSystem::Remove(SortingGroup& group) {
  const GroupEntry* entry = GroupEntryOf(group.gameObject());
  if (!entry || entry->group != &group) return;
  // A second group on the same object takes over.
  SortingGroup* next = nullptr;
  for (SortingGroup* other : group.gameObject().GetComponents<SortingGroup>())
    if (other != &group && other->IsActiveAndEnabled() && !next) next = other;
  SetGroup(group.gameObject(), next);
}

void RenderSystem::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
  auto at = std::upper_bound(cameras_.begin(), cameras_.end(), &camera, [](const Camera* a, const Camera* b) {
    return a->gameObject().CreationIndex() < b->gameObject().CreationIndex();
  });
  cameras_.insert(at, &camera);
}

void RenderSystem::Remove(Camera& camera) {
  std::erase(cameras_, &camera);
}

void RenderSystem::ComponentFreed(Component& component) {
  if (auto* r = dynamic_cast<Renderer*>(&component)) Remove(*r);
  if (auto* g = dynamic_cast<SortingGroup*>(&component)) Remove(*g);
  if (auto* c = dynamic_cast<Camera*>(&component)) Remove(*c);
}

}  // namespace dh
