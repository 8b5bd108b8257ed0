/*
 * Starts the game in a page and then advances it one animation frame at a time. Start opens the
 * session, then the canvas, then the scene, and only then stores the game and registers
 * FrameCallback with the browser. Each callback feeds waiting SDL events to the world's input,
 * steps the world by the elapsed time, draws the resulting list and updates sound. The session is
 * shared by all these steps, so it is opened first and released after the drawer and sound.
 */
#include "app/web/WebGame.h"

#include <emscripten.h>

#include <iostream>

#include "app/common/FontFinder.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace dh::app {

namespace {

// Holds the game beyond Start's return, since the browser keeps calling back with a raw pointer to
// it.
std::unique_ptr<WebGame>& TheGame() {
  static std::unique_ptr<WebGame> game;
  return game;
}

}  // namespace

WebGame* WebGame::Running() {
  return TheGame().get();
}

int WebGame::Start(const DesktopOptions& options, const std::filesystem::path& mainBuild, std::ostream& err) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is finger 0 already
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and touches count as themselves
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");  // keys of the page stay the page's
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    err << "dollhouse: the page cannot draw (" << SDL_GetError() << ")\n";
    return 1;
  }
  // Until the hand-over below, this local owns the game, so each early return destroys it and its
  // destructor shuts SDL down.
  std::unique_ptr<WebGame> game(new WebGame());
  Problems problems;
  const std::filesystem::path build =
      options.build.empty() ? mainBuild : std::filesystem::path(options.build);
  game->session_ = GameSession::Open(build, SDL_GetPerformanceCounter(), problems);
  if (!game->session_) {
    for (const std::string& line : problems.Texts()) err << line << "\n";
    return 2;
  }
  game->session_->GetWorld().GetLog().SetEcho([](const std::string& line) { std::cout << line << "\n"; });
  if (!game->OpenCanvas(err)) return 1;
  // The world learns the canvas size before the scene loads, so loading already sees the real
  // screen.
  game->SyncScreenSize();
  if (const auto loadProblems = game->session_->LoadScene(options.scene); !loadProblems.empty()) {
    for (const std::string& line : loadProblems) err << line << "\n";
    return 2;
  }
  // Restarting the clock here keeps the loading time out of the first frame's step.
  game->last_ = SDL_GetPerformanceCounter();
  // Moving the pointer leaves the object where it is. Running returns null until this line, so a
  // failed start is never visible to queries.
  TheGame() = std::move(game);
  // 0 frames a second: one per animation frame, at the display's rate.
  emscripten_set_main_loop_arg(&WebGame::FrameCallback, TheGame().get(), 0, false);
  return 0;
}

// The order matters: the sound player was built on the sound output, the renderer belongs to the
// window, and SDL must outlast them all.
WebGame::~WebGame() {
  soundPlayer_.reset();
  sound_.reset();
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  session_.reset();
  SDL_Quit();
}

// The page's style sizes the canvas; SDL then follows it, at the device's pixel ratio.
bool WebGame::OpenCanvas(std::ostream& err) {
  const SceneBuild& build = session_->Build();
  window_ =
      SDL_CreateWindow("Doll house", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, build.referenceWidth,
                       build.referenceHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    err << "dollhouse: the page cannot draw (" << SDL_GetError() << ")\n";
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Without an accelerated renderer, the software one is tried before giving up.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    err << "dollhouse: the page cannot draw (" << SDL_GetError() << ")\n";
    return false;
  }
  const auto report = [this](const std::string& line) { session_->GetWorld().GetLog().Write(line); };
  drawer_ = std::make_unique<FrameDrawer>(renderer_, session_->ContentRoot(), FindLabelFont(), report);
  return true;
}

void WebGame::FrameCallback(void* self) {
  static_cast<WebGame*>(self)->Frame();
}

void WebGame::Frame() {
  HandleEvents();
  const Uint64 now = SDL_GetPerformanceCounter();
  World& world = session_->GetWorld();
  // Ticks divided by ticks per second give seconds: 16,000 ticks at 1,000,000 a second step the
  // world by 0.016.
  world.Frame(static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  last_ = now;
  drawer_->Draw(world.System<RenderSystem>().LastDrawList());
  SDL_RenderPresent(renderer_);
  if (soundPlayer_) soundPlayer_->Update(world);
  ++framesDrawn_;
}

void WebGame::HandleEvents() {
  Input& input = session_->GetWorld().System<Input>();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Read afresh for each event, because a size change earlier in the same queue alters the size
    // that later touches are measured against.
    const Screen& screen = session_->GetWorld().System<Screen>();
    const Vec2 window{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    switch (event.type) {
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
        // The release of a held finger may not arrive once focus is gone, so all are cancelled.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.CancelAll(input);
        break;
      case SDL_FINGERDOWN:
      case SDL_MOUSEBUTTONDOWN:
        StartSoundOnce();
        input_.Handle(event, input, window);
        break;
      default:
        input_.Handle(event, input, window);
    }
  }
}

// The page may play sound once it has been touched; an audio device opened before stays silent.
void WebGame::StartSoundOnce() {
  if (soundTried_) return;
  // Set before opening, so a failed attempt is not repeated at every touch; the null player then
  // makes Frame skip sound.
  soundTried_ = true;
  std::string error;
  sound_ = SoundOutput::Open(error);
  if (!sound_) {
    std::cerr << "dollhouse: playing without sound (" << error << ")\n";
    return;
  }
  const auto report = [this](const std::string& line) { session_->GetWorld().GetLog().Write(line); };
  soundPlayer_ = std::make_unique<SoundPlayer>(*sound_, session_->ContentRoot(), report);
}

void WebGame::SyncScreenSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // An empty canvas keeps the last good size.
  if (w > 0 && h > 0) session_->GetWorld().System<Screen>().SetSize(w, h);
}

}  // namespace dh::app
