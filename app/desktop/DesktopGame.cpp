/*
 * Opens a build in an SDL window and plays it until the player quits. Run sets up SDL, the
 * session, the log, the window, the screen size and then the scene, in that order, as later steps
 * use what earlier ones made. Loop then repeats events, screen size, world step, drawing, sound
 * and pacing. The session's World ties these together: events go into its Input, the window's size
 * into its Screen, and the draw list comes out of its RenderSystem.
 */
#include "app/desktop/DesktopGame.h"

#include <algorithm>
#include <iostream>

#include "app/common/FontFinder.h"
#include "app/desktop/DisplayDrivers.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace dh::app {

namespace {

// The largest window of the build's shape that fits well inside the display.
SDL_Point InitialWindowSize(int referenceWidth, int referenceHeight) {
  // The call's result is not tested; this size is what remains if SDL reports no bounds.
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  // A 1920x1080 build on a usable 1280x800 gives 0.6 by width and about 0.67 by height, so the
  // window becomes 1152x648. The 1.0 keeps small builds from being enlarged.
  const float fit = std::min({1.0f, 0.9f * usable.w / referenceWidth, 0.9f * usable.h / referenceHeight});
  return {std::max(320, static_cast<int>(referenceWidth * fit)),
          std::max(200, static_cast<int>(referenceHeight * fit))};
}

}  // namespace

int DesktopGame::Run(const DesktopOptions& options, const std::filesystem::path& mainBuild,
                     std::ostream& err) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is finger 0 already
  // SDL reads this when a texture is created, so it is set before any exists; "1" asks for linear
  // filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (!ChooseDisplayDrivers()) {
    err << "dollhouse: no display available (this SDL has no driver that shows a window)\n";
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    err << "dollhouse: no display available (" << SDL_GetError() << ")\n";
    return 1;
  }
  // Made only after SDL_Init, since the destructor calls SDL_Quit. From here on, each early return
  // cleans up through it.
  std::unique_ptr<DesktopGame> game(new DesktopGame());
  Problems problems;
  const std::filesystem::path build =
      options.build.empty() ? mainBuild : std::filesystem::path(options.build);
  game->session_ = GameSession::Open(build, SDL_GetPerformanceCounter(), problems);
  if (!game->session_) {
    for (const std::string& line : problems.Texts()) err << line << "\n";
    return 2;
  }
  // The log must exist before the window, whose report function writes to log_.
  if (!game->OpenLog(options, err)) return 2;
  if (!game->OpenWindow(err)) return 1;
  // Puts the real window size into Screen before the scene loads, so loading does not start from
  // another size.
  game->SyncScreenSize();
  if (const auto loadProblems = game->session_->LoadScene(options.scene); !loadProblems.empty()) {
    for (const std::string& line : loadProblems) err << line << "\n";
    return 2;
  }
  game->Loop();
  return 0;
}

// Also runs after a setup that stopped halfway, hence the null checks. The sound player goes
// before the output it was given, and the session goes while log_ still exists, because its log
// echoes there.
DesktopGame::~DesktopGame() {
  soundPlayer_.reset();
  sound_.reset();
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  session_.reset();
  SDL_Quit();
}

// Every log line to the log file; a scene that cannot load, and (below) pictures and sounds that
// cannot be read, also to the terminal.
bool DesktopGame::OpenLog(const DesktopOptions& options, std::ostream& err) {
  log_ = std::make_unique<DesktopLog>(err);
  const std::filesystem::path file =
      options.log.empty() ? DefaultLogFile() : std::filesystem::path(options.log);
  std::string error;
  // A file named by the player must open or the game does not start, and its folder is not
  // created. The default file gets its folder made, and a failure there costs only the log.
  if (!options.log.empty() && !log_->Open(file, false, error)) {
    err << "dollhouse: --log " << error << "\n";
    return false;
  }
  if (options.log.empty() && (file.empty() || !log_->Open(file, true, error)))
    err << "dollhouse: playing without a log file ("
        << (file.empty() ? "neither XDG_STATE_HOME nor HOME is set" : error) << ")\n";
  // Done even without a file, since problems still go to the terminal.
  log_->Follow(session_->GetWorld());
  return true;
}

bool DesktopGame::OpenWindow(std::ostream& err) {
  const SceneBuild& build = session_->Build();
  const SDL_Point size = InitialWindowSize(build.referenceWidth, build.referenceHeight);
  window_ = SDL_CreateWindow("Doll house", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    err << "dollhouse: no display available (" << SDL_GetError() << ")\n";
    return false;
  }
  windowSize_ = std::make_unique<SdlWindow>(window_);
  fit_ = std::make_unique<WindowFit>(*windowSize_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the game still runs, drawn by the processor.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    err << "dollhouse: the window cannot be drawn in (" << SDL_GetError() << ")\n";
    return false;
  }
  SDL_RendererInfo info;
  // Vsync was only asked for, so the renderer is asked what it really has; PaceFrame relies on the
  // answer.
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  SDL_DisplayMode mode;
  // SDL gives a rate of 0 when it does not know it; the default of 60 then stays.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
    refreshRate_ = mode.refresh_rate;
  // Goes to the drawer and the sound player, both of which the destructor drops before the session
  // and the log used here.
  const auto report = [this](const std::string& line) {
    session_->GetWorld().GetLog().Write(line);
    log_->Problem(line);
  };
  drawer_ = std::make_unique<FrameDrawer>(renderer_, session_->ContentRoot(), FindLabelFont(), report);
  std::string soundError;
  sound_ = SoundOutput::Open(soundError);
  // Missing sound does not stop the game: soundPlayer_ stays null and Loop skips it.
  if (sound_) {
    soundPlayer_ = std::make_unique<SoundPlayer>(*sound_, session_->ContentRoot(), report);
  } else {
    err << "dollhouse: playing without sound (" << soundError << ")\n";
  }
  return true;
}

void DesktopGame::Loop() {
  // Taken right before the first frame, so the time spent on loading is not counted as play.
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  World& world = session_->GetWorld();
  while (HandleEvents()) {
    // Comes after the events and before the step, so the world runs with a new window size in the
    // same frame.
    SyncScreenSize();
    const Uint64 now = SDL_GetPerformanceCounter();
    world.Frame(static_cast<double>(now - last) / ticks);
    last = now;
    drawer_->Draw(world.System<RenderSystem>().LastDrawList());
    SDL_RenderPresent(renderer_);
    if (soundPlayer_) soundPlayer_->Update(world);
    PaceFrame(now);
  }
}

bool DesktopGame::HandleEvents() {
  Input& input = session_->GetWorld().System<Input>();
  const Screen& screen = session_->GetWorld().System<Screen>();
  // The size the game is laid out for at this moment; a resize in this batch of events reaches
  // Screen afterwards, in SyncScreenSize.
  const Vec2 window{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE) return false;
        // A held key sends repeats, which would switch back and forth.
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) fit_->ToggleFullScreen(Now());
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit_->SizeChanged(Now());
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.CancelAll(input);
        break;
      default:
        input_.Handle(event, input, window);
    }
  }
  return true;
}

double DesktopGame::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// The screen the game lays itself out for is the window as it really is, in the units its events
// come in; the window fit mends SDL's idea of it after a full-screen switch that did not happen.
void DesktopGame::SyncScreenSize() {
  const WindowSize size = fit_->Update(Now());
  Screen& screen = session_->GetWorld().System<Screen>();
  // A size of 0 is passed over, so Screen keeps its last usable one, and SetSize is called only on
  // a change.
  if (size.w > 0 && size.h > 0 && (size.w != screen.width || size.h != screen.height))
    screen.SetSize(size.w, size.h);
}

// At 60 Hz a frame lasts about 16.7 ms: after 5 ms of work some 11.7 ms are left, and the cast
// makes that a delay of 11 ms. A rest of 1 ms or less is not waited for.
void DesktopGame::PaceFrame(Uint64 frameStart) {
  if (vsync_) return;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticks;
  const double left = 1.0 / refreshRate_ - spent;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace dh::app
