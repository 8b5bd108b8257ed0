#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace dh::app {

/// Picture files of a build as textures of one renderer, each read once. A picture that cannot
/// be read is reported once and then drawn as its sprite's shape.
class PictureCache {
 public:
  using Report = std::function<void(const std::string&)>;
  PictureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot, Report report);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  /// The texture of a picture path inside the content folder, or null when it cannot be read.
  SDL_Texture* Get(const std::string& file);

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  Report report_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;  // null: could not be read
};

}  // namespace dh::app
