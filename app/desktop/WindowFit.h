#pragma once
// Keeps the game laid out for the size its window really has. Asking for full screen is only a
// request: SDL takes the new size for granted at once, while a window manager may grant it a
// little later or refuse it, leaving the window as it was and SDL (and the renderer with it)
// believing the screen's size. So after every full-screen switch and every size change the window
// is watched for a while; when the size the display server reports stays different from SDL's, the
// switch did not happen: the window leaves full screen and SDL is told its real size.
#include <optional>

#include "app/desktop/DesktopWindow.h"

namespace dh::app {

class WindowFit {
 public:
  /// How long after a change the window is watched, and how long the two sizes may differ (a
  /// window manager at work) before SDL is told the real one, in seconds.
  static constexpr double kWatch = 3.0;
  static constexpr double kSettle = 0.5;

  explicit WindowFit(DesktopWindow& window) : window_(window) {}

  /// F11: full screen on or off, and the window watched.
  void ToggleFullScreen(double now);
  /// The window's size changed (SDL said so): watched again.
  void SizeChanged(double now);
  /// Once a frame: mends SDL's belief where it stayed wrong; the size to lay the game out for.
  WindowSize Update(double now);

 private:
  DesktopWindow& window_;
  double watchUntil_ = -1;
  std::optional<double> differsSince_;
};

}  // namespace dh::app
