#pragma once
// A picture file of a build read into memory, drawn into pixels on demand: an SVG at any size
// (through SDL2_image's built-in reader), a PNG at its own size. A PNG's chunks are checked
// before the decoder sees them, so that a cut-off or damaged file becomes our message, not a
// line the PNG library prints on the terminal.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/SvgPicture.h"

struct SDL_Surface;

namespace dh::app {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// One picture file's bytes, ready to be drawn at the sizes it is shown at.
class PictureSource {
 public:
  /// Reads the file; null with `error` (a sentence without the file's name) when it cannot be read.
  static std::unique_ptr<PictureSource> Read(const std::filesystem::path& path, std::string& error);

  /// The SVG picture, or null for a raster file.
  const SvgPicture* Svg() const { return svg_ ? &*svg_ : nullptr; }
  /// Whether the file starts as a PNG file does.
  bool IsPng() const;
  /// Pixels of the picture: an SVG drawn to fill width x height, a raster file at its own size;
  /// null with `error` when it cannot be decoded. Always 32-bit RGBA.
  SurfacePtr Draw(int width, int height, std::string& error) const;

  /// Why bytes that start like a PNG are not a whole one, or nothing when every chunk is intact.
  static std::optional<std::string> PngDamage(const std::string& bytes);
  /// Whether no pixel of the surface shows anything.
  static bool AllClear(SDL_Surface* surface);

 private:
  std::string bytes_;
  std::optional<SvgPicture> svg_;
};

}  // namespace dh::app
