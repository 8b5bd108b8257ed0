#pragma once
// A picture that sprite renderers and interface images show. Sprites live in the build's shared
// table, are immutable once loaded and are shared by every renderer that names them. `name` is the
// sprite's key in that table; the other fields are its scene data.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace dh {

DH_ENUM(SpriteShape, Rectangle, RoundedRectangle, Ellipse)

/// A picture file, or a shape drawn in a colour, with its size, pivot and an optional label.
struct Sprite {
  static constexpr std::string_view kAssetKind = "sprite";

  std::string name;
  std::string file;  ///< picture path inside the content folder; empty draws `shape` instead
  SpriteShape shape = SpriteShape::Rectangle;
  Color color;                ///< fill of a shape; tints a picture
  Vec2 size{1, 1};            ///< world units at scale 1 (interface images take their rectangle's size)
  Vec2 pivot{0.5f, 0.5f};     ///< 0..1 of the size: the point that sits at the object's position
  float cornerRadius = 0.2f;  ///< rounded rectangle: fraction of the shorter side
  std::string label;          ///< text drawn centred on the picture
  Color labelColor{0, 0, 0, 1};
  float labelSize = 0.4f;  ///< text height as a fraction of the drawn height

  bool IsPicture() const { return !file.empty(); }
  void Reflect(Reflector& r);
};

}  // namespace dh
