#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace dh {

/// Base of everything drawn in the world: where it sorts (layer and order in layer) and the item
/// it adds to the frame. Only enabled renderers on active objects draw.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Fills the picture, geometry and tint of `item`; false when there is nothing to draw now.
  virtual bool MakeDrawItem(DrawItem& item) const = 0;

 private:
  friend class RenderSystem;
  int registryIndex_ = -1;  // among the renderers that may draw
  int flatIndex_ = -1;      // among those scaled to nothing, which cannot
};

}  // namespace dh
