#pragma once
// Builds the frame's draw list at the end of every frame. Renderers, sorting groups and cameras
// register themselves while they are enabled on active objects, so the build never walks the whole
// scene. Sort rule: sorting-layer index, then order in layer, then depth (farther first), then
// creation order. A sorting group takes part in that rule as one unit with its own layer, order
// and depth; its members are sorted by the same rule among themselves, nested groups likewise.
#include <functional>
#include <vector>

#include "engine/core/SwapList.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace dh {

class Camera;
class GameObject;
class Renderer;
class SortingGroup;

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world) : world_(world) {}

  void EndFrame(World& world) override;
  void ComponentFreed(Component& component) override;
  void FlatnessChanged(GameObject& object) override;

  /// The list built at the end of the latest frame.
  const DrawList& LastDrawList() const { return list_; }
  /// Builds the list now, from the scene as it is (tools and tests).
  const DrawList& Rebuild();

  /// Adds screen-space items after the world items (the interface does).
  using Overlay = std::function<void(DrawList&)>;
  void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(SortingGroup& group);
  void Remove(SortingGroup& group);
  void Add(Camera& camera);
  void Remove(Camera& camera);
  /// Enabled cameras on active objects, by creation order.
  const std::vector<Camera*>& Cameras() const { return cameras_; }

 private:
  struct SortKey {
    int layer;
    int order;
    float depth;
    uint64_t sequence;
  };
  void BuildView();
  void BuildWorldItems();
  void AppendPath(const Renderer& renderer, const DrawItem& item);
  void PlaceInOrder(std::vector<DrawItem>::iterator first);
  SortKey KeyOf(const SortingGroup& group) const;
  void Refile(GameObject& object, bool aboveFlat);

  World& world_;
  DrawList list_;
  SwapList<Renderer, &Renderer::registryIndex_> renderers_;
  // Renderers scaled to nothing (props of the scenes not shown) wait apart, so that the build
  // never walks them; they move back when their scale, or a parent's, does.
  SwapList<Renderer, &Renderer::flatIndex_> flat_;
  // The group in force on each object that has one, with its key as of the build that last
  // needed it: every renderer of a prop shares its group's key, worked out once per build.
  struct GroupEntry {
    const GameObject* object;
    SortingGroup* group;
    SortKey key{};
    uint64_t keyBuild = 0;
  };
  std::vector<GroupEntry> groups_;
  // By creation index: the object's place in groups_, or -1. Walking up from a renderer costs one
  // read per ancestor, and nearly every ancestor has no group.
  std::vector<int32_t> groupOf_;
  uint64_t build_ = 0;
  const SortKey& KeyThisBuild(GroupEntry& entry) const;
  GroupEntry* GroupEntryOf(const GameObject& object);
  void SetGroup(const GameObject& object, SortingGroup* group);
  std::vector<Camera*> cameras_;
  std::vector<Overlay> overlays_;
  // Scratch space of a build, kept to reuse its memory.
  std::vector<SortKey> keys_;
  struct Path {
    std::size_t begin, count;
  };
  std::vector<Path> paths_;
  std::vector<std::size_t> orderOfItems_;
};

}  // namespace dh
