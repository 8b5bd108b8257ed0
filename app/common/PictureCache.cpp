#include "app/common/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace dh::app {

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot, Report report)
    : renderer_(renderer), root_(std::move(contentRoot)), report_(std::move(report)) {}

PictureCache::~PictureCache() {
  for (auto& [file, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* PictureCache::Get(const std::string& file) {
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  // The scene loader has checked that the path stays inside the content folder.
  const std::filesystem::path path = root_ / file;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else if (report_) {
    report_("Picture " + file + " could not be read (" + IMG_GetError() + "); its shape is drawn instead");
  }
  textures_.emplace(file, texture);
  return texture;
}

}  // namespace dh::app
