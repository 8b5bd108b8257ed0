#include "app/common/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace dh::app {

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot, Report report)
    : renderer_(renderer), root_(std::move(contentRoot)), report_(std::move(report)) {}

PictureCache::~PictureCache() {
  ForgetSizes();
}

void PictureCache::ForgetSizes() {
  for (auto& [key, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
  textures_.clear();
}

int PictureCache::SideFor(float pixels) {
  if (!(pixels > 1)) return 1;
  if (pixels >= kLargestSide) return kLargestSide;
  // A hair over a step is the same size: one item seen turned, or placed elsewhere, measures a
  // few millionths of a pixel longer or shorter.
  constexpr float kSlack = 0.01f;
  if (pixels <= 16) return static_cast<int>(std::ceil(pixels - kSlack));
  const int step = 1 << (static_cast<int>(std::floor(std::log2(pixels))) - 3);
  return std::min(kLargestSide, static_cast<int>(std::ceil(pixels / step - kSlack)) * step);
}

// Paths in sprites are resolved on disk; messages show them as the build names them.
std::string PictureCache::Shown(const std::string& file) const {
  const std::filesystem::path relative = std::filesystem::path(file).lexically_relative(root_);
  return relative.empty() || relative.native().starts_with("..") ? file : relative.string();
}

void PictureCache::Complain(const std::string& file, const std::string& why) {
  if (report_) report_("Picture " + Shown(file) + ": " + why + "; its shape is drawn instead");
}

const PictureSource* PictureCache::Source(const std::string& file) {
  if (auto it = sources_.find(file); it != sources_.end()) return it->second.get();
  // The scene loader has checked that the path stays inside the content folder.
  std::string error;
  std::unique_ptr<PictureSource> source = PictureSource::Read(root_ / file, error);
  if (!source) Complain(file, error);
  return sources_.emplace(file, std::move(source)).first->second.get();
}

SDL_Texture* PictureCache::Get(const std::string& file, Vec2 pixels) {
  const PictureSource* source = Source(file);
  if (!source) return nullptr;
  const bool sized = source->Svg() != nullptr;
  Key key{file, sized ? SideFor(pixels.x) : 0, sized ? SideFor(pixels.y) : 0};
  if (auto it = textures_.find(key); it != textures_.end()) {
    ++counts_.reused;
    return it->second;
  }
  std::string error;
  SurfacePtr surface = source->Draw(std::get<1>(key), std::get<2>(key), error);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    // A picture that fails once fails at every size: say so once, then keep drawing its shape.
    const bool said = std::any_of(textures_.begin(), textures_.end(), [&](const auto& entry) {
      return std::get<0>(entry.first) == file && entry.second == nullptr;
    });
    if (!said) Complain(file, surface ? std::string("no texture (") + SDL_GetError() + ")" : error);
  }
  ++counts_.drawn;
  textures_.emplace(std::move(key), texture);
  return texture;
}

}  // namespace dh::app
