/*
 * Compares SDL's size with the display server's each frame for a while after a change, and
 * corrects SDL once they have differed without a break for kSettle seconds.
 */
#include "app/desktop/WindowFit.h"

namespace dh::app {

void WindowFit::ToggleFullScreen(double now) {
  window_.SetFullScreen(!window_.FullScreen());
  SizeChanged(now);
}

void WindowFit::SizeChanged(double now) {
  watchUntil_ = now + kWatch;
  differsSince_.reset();
}

WindowSize WindowFit::Update(double now) {
  if (now > watchUntil_) return window_.Size();
  const std::optional<WindowSize> real = window_.RealSize();
  if (!real || real->w <= 0 || real->h <= 0 || *real == window_.Size()) {
    differsSince_.reset();
    return window_.Size();
  }
  if (!differsSince_) differsSince_ = now;
  if (now - *differsSince_ >= kSettle) {
    // Full screen is left first, because SetSize is meant for a window outside it.
    if (window_.FullScreen()) window_.SetFullScreen(false);
    window_.SetSize(*real);
    differsSince_.reset();
  }
  return window_.Size();
}

}  // namespace dh::app
