#pragma once
// The game in a browser page. The browser owns the loop: it calls one frame per animation frame,
// and the game must hand back at once. One frame: hand SDL's events to the game (fingers, the
// canvas's size), step the world by the real time that passed (the world caps long pauses, as a
// page in a hidden tab gets no frames), draw its draw list and let its sounds be heard. The canvas
// fills the page; SDL keeps its pixels at the device's pixel ratio while the game lays itself out
// in the page's units, the ones touches come in. Browsers let a page play sound only once the
// player has touched it, so the sound starts at the first touch.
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

namespace dh::app {

/// The page's one game: opened by Start, then played by the browser's frames until the page closes.
class WebGame {
 public:
  /// Opens the build and the canvas and asks the browser for frames. 0 once the game runs (the
  /// page goes on after main returns), 1 when the canvas cannot be drawn in, 2 for a build that
  /// cannot be played.
  static int Start(const DesktopOptions& options, const std::filesystem::path& mainBuild, std::ostream& err);
  /// The running game, for the page's queries; null before Start succeeds.
  static WebGame* Running();

  World& GetWorld() { return session_->GetWorld(); }
  /// Frames drawn so far: the page tells it has shown a picture once this is above zero.
  long FramesDrawn() const { return framesDrawn_; }

  ~WebGame();

 private:
  WebGame() = default;
  bool OpenCanvas(std::ostream& err);
  static void FrameCallback(void* self);
  void Frame();
  void HandleEvents();
  void StartSoundOnce();
  void SyncScreenSize();

  std::unique_ptr<GameSession> session_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameDrawer> drawer_;
  std::unique_ptr<SoundOutput> sound_;
  std::unique_ptr<SoundPlayer> soundPlayer_;
  bool soundTried_ = false;
  DesktopInput input_;
  Uint64 last_ = 0;
  long framesDrawn_ = 0;
};

}  // namespace dh::app
