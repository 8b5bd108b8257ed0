/*
 * Turns each visible item into triangles and hands them to SDL in batches. Draw places an item in
 * output pixels, DrawItem picks the effect, picture or shape path, and all paths end in Triangles,
 * which queues vertices until the texture changes. Shapes are queued with a null texture, pictures
 * and labels with one owned by their cache. Queued vertices refer to those textures, so a batch
 * must be flushed before a cache destroys them.
 */
#include "app/common/FrameDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/common/ShapeGeometry.h"
#include "engine/render/Sprite.h"

namespace dh::app {

namespace {

SDL_Color ToSdl(Color c) {
  // Clamping comes first so that the result fits in 8 bits; 0.5 becomes 127.5 and rounds to 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The border that keeps a bright shape apart from what is behind it: a darker shade of its fill.
Color BorderOf(Color fill) {
  return {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a};
}

const std::vector<Vec2>& UnitSquare() {
  static const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return square;
}

constexpr int kParticles = 10;

}  // namespace

// pictures_ is declared before labels_, so it gets its copy of report before labels_ takes the
// rest by move.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::filesystem::path contentRoot,
                         std::optional<std::filesystem::path> font, Report report)
    : renderer_(renderer),
      pictures_(renderer, std::move(contentRoot), report),
      labels_(renderer, std::move(font), report) {
  // Triangles without a texture use the renderer's blend mode, so translucent shapes depend on
  // this; the caches set the mode of their textures themselves.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::Draw(const DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Vec2 output{static_cast<float>(w), static_cast<float>(h)};
  // The batch is empty here, because the previous Draw ended with a Flush, so no queued triangle
  // still names a texture that is dropped.
  if (output.x != lastOutput_.x || output.y != lastOutput_.y) {
    pictures_.ForgetSizes();  // every item is shown at another size now
    lastOutput_ = output;
  }
  const SDL_Color background = ToSdl(list.view.hasCamera ? list.view.background : Color{0, 0, 0, 1});
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    // World items come first in the list, interface items after them; without a camera the
    // interface is still drawn, over black.
    const bool world = i < list.worldCount;
    if (world && !list.view.hasCamera) continue;  // nothing looks at the world
    const PixelQuad quad = PlaceItem(list.items[i], list.view, world, output);
    if (quad.Touches(output)) DrawItem(list.items[i], quad);
  }
  // Must come before EndFrame, which may destroy label textures that the batch still names.
  Flush();
  labels_.EndFrame();
}

void FrameDrawer::DrawItem(const dh::DrawItem& item, const PixelQuad& quad) {
  if (item.color.a <= 0) return;
  if (item.kind == DrawKind::Effect) return DrawEffect(item, quad);
  const Sprite* sprite = item.sprite.get();
  // A picture that can't be had gives null, and the item falls through to its sprite's shape.
  SDL_Texture* picture =
      sprite && sprite->IsPicture() ? pictures_.Get(sprite->file, {quad.Width(), quad.Height()}) : nullptr;
  if (picture) {
    DrawPicture(item, picture, quad);
  } else {
    DrawShape(item, sprite, quad);
  }
  if (sprite && !sprite->label.empty()) DrawLabel(*sprite, item, quad);
}

void FrameDrawer::DrawShape(const dh::DrawItem& item, const Sprite* sprite, const PixelQuad& quad) {
  const Vec2 pixels{quad.Width(), quad.Height()};
  if (!sprite)
    return Triangles(quad, FillTriangles(UnitSquare(), item.fill, item.fillAmount), ToSdl(item.color),
                     nullptr);
  const std::vector<Vec2> outline = ShapeOutline(sprite->shape, pixels, sprite->cornerRadius);
  // Translucent shapes get no border: the fill over it would show it through.
  const float border = std::clamp(std::min(pixels.x, pixels.y) * 0.05f, 1.5f, 5.0f);
  // A shape of 40 by 100 pixels gets a border of 2, which is 5% of its shorter side; below 12
  // pixels even the smallest border, 1.5 on both sides, would take over a quarter of it.
  const bool bordered = item.color.a >= 0.99f && std::min(pixels.x, pixels.y) >= 12;
  if (!bordered)
    return Triangles(quad, FillTriangles(outline, item.fill, item.fillAmount), ToSdl(item.color), nullptr);
  // The full outline goes down in the border colour and the inset one covers its middle, leaving a
  // rim. Both get the same partial fill, so the rim is cut off along with the shape.
  Triangles(quad, FillTriangles(outline, item.fill, item.fillAmount), ToSdl(BorderOf(item.color)), nullptr);
  const std::vector<Vec2> inner = ShapeOutline(sprite->shape, pixels, sprite->cornerRadius, border);
  Triangles(quad, FillTriangles(inner, item.fill, item.fillAmount), ToSdl(item.color), nullptr);
}

void FrameDrawer::DrawPicture(const dh::DrawItem& item, SDL_Texture* texture, const PixelQuad& quad) {
  Triangles(quad, FillTriangles(UnitSquare(), item.fill, item.fillAmount), ToSdl(item.color), texture,
            item.flipX, item.flipY);
}

// A burst of dots flying out from the centre and fading as the effect runs.
void FrameDrawer::DrawEffect(const dh::DrawItem& item, const PixelQuad& quad) {
  const float t = Clamp(item.progress, 0, 1);
  // The ring grows from 0.15 to 0.45 while a dot shrinks from 0.16 to 0.08, so at the end a dot
  // reaches 0.45 + 0.04 = 0.49 from the centre, just inside the item's edge at 0.5.
  const float radius = 0.15f + 0.3f * t;     // of the effect's size, from its centre
  const float dot = 0.16f * (1 - 0.5f * t);  // side of one dot, of the effect's size
  Color color = item.color;
  color.a *= 1 - t;
  const Sprite* sprite = item.sprite.get();
  SDL_Texture* picture = sprite && sprite->IsPicture()
                             ? pictures_.Get(sprite->file, {dot * quad.Width(), dot * quad.Height()})
                             : nullptr;
  const Color tint = sprite ? Tint(sprite->color, color) : color;
  // Dots take the sprite's shape when it has no usable picture, and are round when there is no
  // sprite.
  const std::vector<Vec2> outline =
      ShapeOutline(sprite && !picture ? sprite->shape : SpriteShape::Ellipse,
                   {dot * quad.Width(), dot * quad.Height()}, sprite ? sprite->cornerRadius : 0);
  for (int i = 0; i < kParticles; ++i) {
    // Ten dots stand 36 degrees apart, and the ring turns by half a gap, 18 degrees, over the
    // whole effect.
    const float angle = 2 * std::numbers::pi_v<float> * (i + 0.5f * t) / kParticles;
    const Vec2 centre{0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)};
    PixelQuad particle;
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // Going through the item's quad makes the dots follow its rotation and proportions.
    for (int c = 0; c < 4; ++c) particle.corners[c] = quad.At(centre + corners[c] * dot);
    if (picture) {
      Triangles(particle, FillTriangles(UnitSquare(), FillMethod::Whole, 1), ToSdl(tint), picture);
    } else {
      Triangles(particle, FillTriangles(outline, FillMethod::Whole, 1), ToSdl(tint), nullptr);
    }
  }
}

// Centred on the picture, upright in its own frame and never mirrored, shrunk to fit its width.
void FrameDrawer::DrawLabel(const Sprite& sprite, const dh::DrawItem& item, const PixelQuad& quad) {
  const float w = quad.Width(), h = quad.Height();
  const float wanted = sprite.labelSize * h;
  // Text under 4 pixels high would not be readable, so none is rendered.
  if (wanted < 4 || w < 4) return;
  const LabelPainter::Text text = labels_.Get(sprite.label, wanted);
  if (!text.texture || text.height <= 0) return;
  // The tighter limit wins. Text rendered 200 by 60 for a wanted height of 48 on an item 100 wide
  // gives min(0.8, 0.46), so it shows 92 wide and 27.6 high.
  const float scale = std::min(wanted / text.height, 0.92f * w / text.width);
  // Half the shown size as a fraction of the item: 92 of 100 pixels gives 0.46, so u runs from
  // 0.04 to 0.96.
  const float halfU = text.width * scale / (2 * w), halfV = text.height * scale / (2 * h);
  PixelQuad box;
  box.corners = {quad.At({0.5f - halfU, 0.5f - halfV}), quad.At({0.5f + halfU, 0.5f - halfV}),
                 quad.At({0.5f + halfU, 0.5f + halfV}), quad.At({0.5f - halfU, 0.5f + halfV})};
  Color color = sprite.labelColor;
  color.a *= item.color.a;
  Triangles(box, FillTriangles(UnitSquare(), FillMethod::Whole, 1), ToSdl(color), text.texture);
}

void FrameDrawer::Triangles(const PixelQuad& quad, const std::vector<Vec2>& uv, SDL_Color color,
                            SDL_Texture* texture, bool flipX, bool flipY) {
  if (uv.empty()) return;
  // What is queued goes out before the texture changes, which keeps the back-to-front order.
  if (texture != batchTexture_) Flush();
  batchTexture_ = texture;
  for (const Vec2& p : uv) {
    const Vec2 at = quad.At(p);
    // Pictures have their top row first: v = 1 is the top of the texture.
    const SDL_FPoint tex{flipX ? 1 - p.x : p.x, flipY ? p.y : 1 - p.y};
    batch_.push_back({{at.x, at.y}, color, tex});
  }
}

void FrameDrawer::Flush() {
  // Without an index list, every three vertices form one triangle.
  if (!batch_.empty())
    SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  batch_.clear();
  batchTexture_ = nullptr;
}

}  // namespace dh::app
