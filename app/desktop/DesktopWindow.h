#pragma once
// The few things the desktop game asks of its window, behind an interface so that the logic that
// follows the window's size can be tried against windows that behave as real ones do (a window
// manager that grants full screen late, or not at all).
#include <optional>

namespace dh::app {

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

class DesktopWindow {
 public:
  virtual ~DesktopWindow() = default;
  /// The size SDL believes the window has, in the units of its mouse and touch events; what the
  /// renderer draws into follows it.
  virtual WindowSize Size() const = 0;
  /// The size the display server says the window has, where it can be asked; nullopt elsewhere.
  virtual std::optional<WindowSize> RealSize() const = 0;
  virtual bool FullScreen() const = 0;
  virtual void SetFullScreen(bool on) = 0;
  /// Sets the size of a window that is not full screen (SDL then believes it).
  virtual void SetSize(WindowSize size) = 0;
};

}  // namespace dh::app
