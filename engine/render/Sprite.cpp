/*
 * Binds scene-data keys to the sprite's fields; `name` is absent, so reflection neither reads nor
 * writes it.
 */
#include "engine/render/Sprite.h"

namespace dh {

void Sprite::Reflect(Reflector& r) {
  r.field("file", file);
  r.field("shape", shape);
  r.field("color", color);
  r.field("size", size);
  r.field("pivot", pivot);
  r.field("cornerRadius", cornerRadius);
  r.field("label", label);
  r.field("labelColor", labelColor);
  r.field("labelSize", labelSize);
}

}  // namespace dh
