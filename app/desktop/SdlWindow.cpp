/*
 * Answers the window's questions through SDL, and in X11 builds asks the X server for the size as
 * well, since SDL's figure may be only what was requested.
 */
#include "app/desktop/SdlWindow.h"

#ifdef DH_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace dh::app {

WindowSize SdlWindow::Size() const {
  WindowSize size;
  SDL_GetWindowSize(window_, &size.w, &size.h);
  return size;
}

std::optional<WindowSize> SdlWindow::RealSize() const {
#ifdef DH_HAVE_X11
  SDL_SysWMinfo info;
  // SDL reads this version before it fills in the rest, and refuses the call without it.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
    return std::nullopt;
  return WindowSize{attributes.width, attributes.height};
#else
  return std::nullopt;
#endif
}

bool SdlWindow::FullScreen() const {
  // The desktop flag contains the plain full-screen bit, so either kind of full screen gives true.
  return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::SetFullScreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::SetSize(WindowSize size) {
  SDL_SetWindowSize(window_, size.w, size.h);
}

}  // namespace dh::app
