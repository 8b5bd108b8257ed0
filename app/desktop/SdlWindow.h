#pragma once
// The desktop game's SDL window as a DesktopWindow. Its real size comes from the X server where
// the window is an X11 one; elsewhere SDL's own belief is all there is.
#include <SDL.h>

#include "app/desktop/DesktopWindow.h"

namespace dh::app {

class SdlWindow : public DesktopWindow {
 public:
  explicit SdlWindow(SDL_Window* window) : window_(window) {}

  WindowSize Size() const override;
  std::optional<WindowSize> RealSize() const override;
  bool FullScreen() const override;
  void SetFullScreen(bool on) override;
  void SetSize(WindowSize size) override;

 private:
  SDL_Window* window_;
};

}  // namespace dh::app
