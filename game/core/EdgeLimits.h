#pragma once

/// Camera x limits for one screen shape: the 4:3 limits, moved in on wider screens so that the
/// view never shows past the scene's ends.
struct EdgeLimits {
  float left = 0;
  float right = 0;

  /// Up to 1.4 the 4:3 limits hold; wider screens move both in by 2 (up to 1.6), 3 (up to 1.8) or 5.
  static EdgeLimits ForAspectRatio(float left4x3, float right4x3, float aspectRatio);
};
