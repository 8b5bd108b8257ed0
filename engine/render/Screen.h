#pragma once
#include "engine/core/WorldSystem.h"

namespace dh {

/// The size of the screen the game is shown on, in pixels; front-ends, the runner and tests set it.
/// Interface rectangles are authored in reference pixels and scaled to the real screen.
class Screen : public WorldSystem {
 public:
  explicit Screen(World&) {}

  int width = 1280;
  int height = 800;
  int referenceWidth = 1280;  ///< the build's reference screen size
  int referenceHeight = 800;

  void SetSize(int w, int h) {
    width = w;
    height = h;
  }
  /// Width over height; 1 for a screen with no height yet.
  float Aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
  /// Screen pixels per reference pixel: the whole reference layout fits on the screen.
  float UiScale() const;
};

}  // namespace dh
