#pragma once
// The frame as front-ends draw it: platform-neutral items in drawing order (back to front). World
// items come first, in world units, seen through the view; interface items follow in screen
// pixels. Front-ends (window, PNG writer) only read this list; nothing here touches a platform.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace dh {

class GameObject;
struct Sprite;

DH_ENUM(FillMethod, Whole, Horizontal, Vertical, Radial)

enum class DrawKind {
  Sprite,  ///< a sprite renderer's picture
  Effect,  ///< a playing particle effect: a burst around `center`, `progress` tells how far along
  Image,   ///< an interface image (screen pixels)
};

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  std::shared_ptr<const Sprite> sprite;  ///< may be null: effects, plain interface rectangles
  /// Bottom-left, bottom-right, top-right, top-left of the drawn rectangle; flips are already
  /// applied to the geometry, the flags tell a front-end to mirror the picture inside it.
  std::array<Vec2, 4> corners;
  Vec2 center;         ///< the rectangle's centre
  Vec2 size;           ///< its width and height (never negative)
  float rotation = 0;  ///< degrees, counter-clockwise
  Color color;         ///< tint: sprite colour times renderer colour
  bool flipX = false, flipY = false;
  std::string sortingLayer;
  int layerIndex = 0;
  int order = 0;
  float depth = 0;  ///< world z (farther from the camera is larger)
  FillMethod fill = FillMethod::Whole;
  float fillAmount = 1;                ///< 0..1 of the picture shown, by `fill`
  float progress = 0;                  ///< effects: 0..1 of their duration
  const GameObject* object = nullptr;  ///< who drew it; valid until the next frame
};

/// What the world items are seen through: the main camera and the screen.
struct DrawView {
  bool hasCamera = false;
  Vec3 cameraPosition;
  float orthographicSize = 5;  ///< half the view height in world units
  Color background{0, 0, 0, 1};
  int screenWidth = 1280, screenHeight = 800;

  float PixelsPerUnit() const { return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 1; }
  /// A world point in screen pixels (origin bottom-left, y up).
  Vec2 WorldToScreen(Vec2 world) const;
};

/// Tints multiply channel by channel.
inline Color Tint(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct DrawList {
  DrawView view;
  std::vector<DrawItem> items;  ///< back to front: world items, then interface items
  std::size_t worldCount = 0;   ///< items before this index are world items

  void Clear();
};

}  // namespace dh
