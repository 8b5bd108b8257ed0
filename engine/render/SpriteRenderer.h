#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace dh {

/// Draws a sprite at its object's pose, tinted and flipped, at its sorting layer and order.
class SpriteRenderer : public Renderer {
  DH_COMPONENT(SpriteRenderer)
  std::shared_ptr<const Sprite> sprite;  ///< nothing is drawn without one
  Color color;
  bool flipX = false;
  bool flipY = false;

  void Reflect(Reflector& r) override;
  bool MakeDrawItem(DrawItem& item) const override;
};

/// The corners, centre and size of a `size` rectangle with `pivot` at `position`, scaled, turned
/// and flipped about the pivot. Shared by everything drawn in the world.
void PlaceRectangle(DrawItem& item, Vec2 size, Vec2 pivot, Vec3 position, float rotation, Vec3 scale);

}  // namespace dh
