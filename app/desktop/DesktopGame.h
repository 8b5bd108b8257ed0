#pragma once
// The desktop game's window and main loop. One frame: hand SDL's events to the game (fingers,
// keys, window size), step the world by the real time that passed (the world caps long pauses),
// draw its draw list, let its sounds be heard, and present at the display's rate: with vsync
// where the renderer has it, otherwise by waiting out the rest of the display's frame.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/common/FrameDrawer.h"
#include "app/common/GameSession.h"
#include "app/common/SoundOutput.h"
#include "app/common/SoundPlayer.h"
#include "app/desktop/DesktopArgs.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/DesktopLog.h"
#include "app/desktop/SdlWindow.h"
#include "app/desktop/WindowFit.h"

namespace dh::app {

/// The game in a window: opens it, plays until the player quits, closes it.
class DesktopGame {
 public:
  /// The exit status: 0 after quitting, 1 without a display, 2 for a build that cannot be played.
  static int Run(const DesktopOptions& options, const std::filesystem::path& mainBuild, std::ostream& err);

  ~DesktopGame();

 private:
  DesktopGame() = default;
  bool OpenLog(const DesktopOptions& options, std::ostream& err);
  bool OpenWindow(std::ostream& err);
  void Loop();
  bool HandleEvents();  // false once the player quits
  double Now() const;
  void SyncScreenSize();
  void PaceFrame(Uint64 frameStart);

  std::unique_ptr<DesktopLog> log_;  // outlives the session, whose log writes to it
  std::unique_ptr<GameSession> session_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  int refreshRate_ = 60;
  std::unique_ptr<FrameDrawer> drawer_;
  std::unique_ptr<SoundOutput> sound_;
  std::unique_ptr<SoundPlayer> soundPlayer_;
  DesktopInput input_;
  std::unique_ptr<SdlWindow> windowSize_;
  std::unique_ptr<WindowFit> fit_;
};

}  // namespace dh::app
