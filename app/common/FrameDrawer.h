#pragma once
// Draws a frame's draw list with an SDL renderer: the window's on the desktop, a software one on a
// surface for the runner's pictures, so both show exactly the same. Every item becomes textured
// or coloured triangles: rotation, flips, tints and partial fills then need no special cases,
// and consecutive items with the same texture (all drawn shapes) go to the renderer in one call.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/common/ItemPlacement.h"
#include "app/common/LabelPainter.h"
#include "app/common/PictureCache.h"
#include "engine/render/DrawList.h"

namespace dh::app {

/// Draws draw lists into one renderer's output.
class FrameDrawer {
 public:
  using Report = std::function<void(const std::string&)>;
  /// `contentRoot` is where picture paths start; `report` hears of pictures or fonts that fail.
  FrameDrawer(SDL_Renderer* renderer, std::filesystem::path contentRoot,
              std::optional<std::filesystem::path> font, Report report);

  /// Clears the output to the view's background and draws every item, back to front.
  void Draw(const DrawList& list);
  /// How many pictures were drawn into textures so far, and how many kept ones were reused.
  const PictureCache::Counts& PictureCounts() const { return pictures_.GetCounts(); }

 private:
  void DrawItem(const dh::DrawItem& item, const PixelQuad& quad);
  void DrawShape(const dh::DrawItem& item, const Sprite* sprite, const PixelQuad& quad);
  void DrawPicture(const dh::DrawItem& item, SDL_Texture* texture, const PixelQuad& quad);
  void DrawEffect(const dh::DrawItem& item, const PixelQuad& quad);
  void DrawLabel(const Sprite& sprite, const dh::DrawItem& item, const PixelQuad& quad);
  /// Queues triangles given in the quad's unit square; texture coordinates follow the flips.
  void Triangles(const PixelQuad& quad, const std::vector<Vec2>& uv, SDL_Color color, SDL_Texture* texture,
                 bool flipX = false, bool flipY = false);
  void Flush();

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  LabelPainter labels_;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batch_;
  Vec2 lastOutput_{0, 0};
};

}  // namespace dh::app
