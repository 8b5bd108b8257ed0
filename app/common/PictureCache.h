#pragma once
// Picture files of a build as textures of one renderer. An SVG picture is drawn at the size it
// is shown at, so that it is sharp on any screen, and each size is drawn once: a texture is kept
// for every (file, size) met, so later frames and scene changes that show the picture at that
// size again reuse it. Sizes are rounded up to one of eight steps per doubling, so a picture
// that grows a little while it is carried costs one more drawing, not one per frame. A raster
// picture has one texture at its own size.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/common/PictureSource.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dh::app {

/// Textures of a build's pictures for one renderer. A picture that cannot be read is reported
/// once and then drawn as its sprite's shape.
class PictureCache {
 public:
  using Report = std::function<void(const std::string&)>;
  /// How often pictures were drawn into new textures, and how often a kept one served.
  struct Counts {
    long drawn = 0;
    long reused = 0;
  };
  /// The longest side of a picture's texture; larger items stretch it.
  static constexpr int kLargestSide = 4096;

  PictureCache(SDL_Renderer* renderer, std::filesystem::path contentRoot, Report report);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  /// The texture of a picture path inside the content folder shown `pixels` wide and high, or
  /// null when it cannot be read or drawn.
  SDL_Texture* Get(const std::string& file, Vec2 pixels);
  /// Lets go of every texture (the output changed size, so none of their sizes will be asked again).
  void ForgetSizes();
  const Counts& GetCounts() const { return counts_; }

  /// The side a texture is drawn at for an item `pixels` long: rounded up to a step, at most kLargestSide.
  static int SideFor(float pixels);

 private:
  using Key = std::tuple<std::string, int, int>;
  const PictureSource* Source(const std::string& file);
  void Complain(const std::string& file, const std::string& why);
  std::string Shown(const std::string& file) const;

  SDL_Renderer* renderer_;
  std::filesystem::path root_;
  Report report_;
  std::map<std::string, std::unique_ptr<PictureSource>, std::less<>> sources_;  // null: cannot be read
  std::map<Key, SDL_Texture*> textures_;                                        // null: cannot be drawn
  Counts counts_;
};

}  // namespace dh::app
