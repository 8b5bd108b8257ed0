#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace dh {

void SpriteRenderer::Reflect(Reflector& r) {
  r.field("sprite", sprite);
  r.field("color", color);
  r.field("flipX", flipX);
  r.field("flipY", flipY);
  Renderer::Reflect(r);
}

bool SpriteRenderer::MakeDrawItem(DrawItem& item) const {
  if (!sprite) return false;
  const Transform& t = transform();
  // Scaled to nothing (as props of a scene not shown are) it covers no pixel: no item, and no
  // place in the sort.
  const Vec3 scale = t.LossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  item.kind = DrawKind::Sprite;
  item.sprite = sprite;
  item.color = Tint(sprite->color, color);
  item.flipX = flipX;
  item.flipY = flipY;
  PlaceRectangle(item, sprite->size, sprite->pivot, t.Position(), t.Rotation(), scale);
  return true;
}

void PlaceRectangle(DrawItem& item, Vec2 size, Vec2 pivot, Vec3 position, float rotation, Vec3 scale) {
  // A negative scale mirrors like a flip; two mirrors cancel.
  if (scale.x < 0) item.flipX = !item.flipX;
  if (scale.y < 0) item.flipY = !item.flipY;
  const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
  const float px = item.flipX ? 1 - pivot.x : pivot.x;
  const float py = item.flipY ? 1 - pivot.y : pivot.y;
  const float x0 = -px * w, y0 = -py * h;
  const Vec2 local[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
  const Vec2 origin = position.xy();
  for (int i = 0; i < 4; ++i) item.corners[i] = origin + Rotate(local[i], rotation);
  item.center = origin + Rotate({x0 + w / 2, y0 + h / 2}, rotation);
  item.size = {w, h};
  item.rotation = rotation;
  item.depth = position.z;
}

}  // namespace dh
