#pragma once
// Label texts as textures of one renderer. Text is rendered white at one of a few font sizes
// near the size it is shown at and tinted and scaled when drawn, so that a label keeps looking
// sharp while its object grows and shrinks without being rendered again every frame. Textures
// not used for a while are dropped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace dh::app {

class LabelPainter {
 public:
  using Report = std::function<void(const std::string&)>;
  /// Without a font (or when it cannot be opened) the problem is reported once and labels are
  /// left out of the picture.
  LabelPainter(SDL_Renderer* renderer, std::optional<std::filesystem::path> font, Report report);
  ~LabelPainter();
  LabelPainter(const LabelPainter&) = delete;
  LabelPainter& operator=(const LabelPainter&) = delete;

  struct Text {
    SDL_Texture* texture = nullptr;  ///< null: nothing to draw
    int width = 0, height = 0;       ///< pixels as rendered
  };
  /// The text rendered for showing about `pixelHeight` high (lines split at '\n').
  Text Get(const std::string& text, float pixelHeight);
  /// Called once per drawn frame: forgets textures unused for a while.
  void EndFrame();

 private:
  struct Entry {
    Text text;
    uint64_t lastUsed = 0;
  };
  TTF_Font* FontOfSize(int points);

  SDL_Renderer* renderer_;
  std::optional<std::filesystem::path> fontPath_;
  Report report_;
  bool ttfReady_ = false;
  bool fontFailed_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Entry> cache_;
  uint64_t frame_ = 0;
};

}  // namespace dh::app
