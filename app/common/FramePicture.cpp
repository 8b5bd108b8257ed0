/*
 * Renders one frame into a surface in memory with the same FrameDrawer that serves a window, then
 * saves the surface through a PendingFile. Every failure fills error and returns before the target
 * is touched.
 */
#include "app/common/FramePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "app/common/AtomicFile.h"
#include "app/common/FontFinder.h"
#include "app/common/FrameDrawer.h"

namespace dh::app {

namespace {

struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

bool WriteFramePng(const DrawList& list, const std::filesystem::path& contentRoot,
                   const std::filesystem::path& file, const std::function<void(const std::string&)>& report,
                   std::string& error) {
  const int w = list.view.screenWidth, h = list.view.screenHeight;
  if (w <= 0 || h <= 0) {
    error = file.string() + ": the screen has no size";
    return false;
  }
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = file.string() + ": no picture of " + std::to_string(w) + "x" + std::to_string(h) + " (" +
            SDL_GetError() + ")";
    return false;
  }
  // Declared after the surface it draws into, so it is destroyed first.
  std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = file.string() + ": no renderer (" + std::string(SDL_GetError()) + ")";
    return false;
  }
  {
    // The block ends the drawer, and with it its textures, while their renderer still exists.
    FrameDrawer drawer(renderer.get(), contentRoot, FindLabelFont(), report);
    drawer.Draw(list);
    // SDL may hold back render commands; presenting carries them out, so the surface is complete
    // before it is saved.
    SDL_RenderPresent(renderer.get());
  }
  PendingFile pending(file);
  // On failure pending goes out of scope and removes what was written.
  if (IMG_SavePNG(surface.get(), pending.TempPath().c_str()) != 0) {
    error = file.string() + ": the PNG could not be written (" + IMG_GetError() + ")";
    return false;
  }
  return pending.Commit(error);
}

}  // namespace dh::app
