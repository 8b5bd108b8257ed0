/*
 * Get picks a font size for the wanted height and returns the cached texture for that text and
 * size, rendering it on first use. Fonts are opened on demand, one per size. EndFrame advances the
 * frame count that dates each entry and sweeps out old ones, so a returned texture should be drawn
 * before EndFrame and not kept.
 */
#include "app/common/LabelPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>

namespace dh::app {

namespace {

// Font sizes in points (pixels at 72 dpi) that labels are rendered at.
constexpr std::array<int, 11> kSizes{12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
constexpr uint64_t kKeepFrames = 300;
constexpr std::size_t kMaxTextures = 4000;

// The rendered line is a little taller than the point size; render at the first size that is not
// much smaller than needed, and scale down from there.
int SizeFor(float pixelHeight) {
  // For 50 pixels the test asks for 45: size 32 gives 36.8 and 40 gives 46, so 40 is chosen.
  // Heights beyond about 163 get the largest size as well.
  for (int size : kSizes)
    if (size * 1.15f >= pixelHeight * 0.9f) return size;
  return kSizes.back();
}

}  // namespace

LabelPainter::LabelPainter(SDL_Renderer* renderer, std::optional<std::filesystem::path> font, Report report)
    : renderer_(renderer), fontPath_(std::move(font)), report_(std::move(report)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_ && report_) report_(std::string("Labels cannot be drawn: ") + TTF_GetError());
  if (ttfReady_ && !fontPath_ && report_) report_("Labels cannot be drawn: no DejaVu font was found");
}

LabelPainter::~LabelPainter() {
  for (auto& [key, entry] : cache_)
    if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* LabelPainter::FontOfSize(int points) {
  // One failed opening stops further tries at every size, which keeps the report to a single one.
  if (!ttfReady_ || !fontPath_ || fontFailed_) return nullptr;
  if (auto it = fonts_.find(points); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_->c_str(), points);
  if (!font) {
    fontFailed_ = true;
    if (report_) report_("Labels cannot be drawn: " + fontPath_->string() + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  fonts_[points] = font;
  return font;
}

LabelPainter::Text LabelPainter::Get(const std::string& text, float pixelHeight) {
  if (text.empty()) return {};
  const int size = SizeFor(pixelHeight);
  auto key = std::make_pair(text, size);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.text;
  }
  TTF_Font* font = FontOfSize(size);
  if (!font) return {};
  Entry entry;
  entry.lastUsed = frame_;
  // White lets the vertex colour set the tint, so one texture serves all label colours; a wrap
  // width of 0 breaks lines only at newlines.
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0)) {
    entry.text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.text.width = surface->w;
    entry.text.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.text.texture) SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
  }
  // A text that failed to render is kept too, with a null texture, so it isn't tried again each
  // frame.
  cache_.emplace(std::move(key), entry);
  return entry.text;
}

void LabelPainter::EndFrame() {
  ++frame_;
  // Sweeps run every 120 frames, or every frame once 4000 entries are held. A label last used in
  // frame 100 survives the sweep at 360 (age 260) and goes at 480. Recent entries stay even above
  // the limit, so the cache can exceed it.
  if (frame_ % 120 != 0 && cache_.size() < kMaxTextures) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed < kKeepFrames) {
      ++it;
      continue;
    }
    if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
    it = cache_.erase(it);
  }
}

}  // namespace dh::app
