#pragma once
// The SVG pictures of a build, as the game draws them: SDL2_image's built-in reader draws
// shapes, paths, fills, strokes, gradients and transforms, and silently leaves out the rest
// (text, reuse, filters, masks, clip paths, patterns, embedded images, style sheets). Reading a
// picture here finds each such element with its line, so that a check can name it instead of
// the game drawing something else than the author drew. Drawing at a size rewrites the root's
// width and height, so the picture's viewBox fills exactly the pixels asked for.
#include <string>
#include <string_view>
#include <vector>

namespace dh::app {

/// One SVG file's text, with what the game cannot draw of it.
class SvgPicture {
 public:
  /// Something in the file the game cannot draw as written: its line (from 1) and a sentence.
  struct Finding {
    int line = 0;
    std::string message;
  };

  /// Reads the text (it is kept); never fails, but the findings say what is wrong.
  explicit SvgPicture(std::string text);

  const std::vector<Finding>& Findings() const { return findings_; }
  /// The viewBox's width and height (0 when it has none).
  float ViewWidth() const { return viewWidth_; }
  float ViewHeight() const { return viewHeight_; }

  /// The text with its root drawn at `width` x `height` pixels, the viewBox stretched to fill them.
  std::string AtSize(int width, int height) const;

  /// Whether a file's text is an SVG picture rather than a raster one (it starts with markup).
  static bool LooksLikeSvg(std::string_view bytes);

 private:
  struct Tag;
  void Scan();
  void ReadTag(const Tag& tag);
  void ReadRoot(const Tag& tag);
  void CheckAttributes(const Tag& tag);
  void Add(int line, std::string message) { findings_.push_back({line, std::move(message)}); }

  std::string text_;
  std::vector<Finding> findings_;
  float viewWidth_ = 0, viewHeight_ = 0;
  std::size_t rootNameEnd_ = 0;  // where the root's name ends in text_, for AtSize
  std::vector<std::pair<std::size_t, std::size_t>> rootSizeAttributes_;  // spans AtSize drops
  std::vector<std::string> gradients_;                                   // ids of gradients
  std::vector<std::pair<int, std::string>> references_;                  // url(#id) and its line
};

}  // namespace dh::app
