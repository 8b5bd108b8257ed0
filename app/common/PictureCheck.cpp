/*
 * Reads the picture files that a build's sprites name and turns what goes wrong into problems
 * placed where a file is first met. CheckPictures opens each distinct file and passes the source
 * to ProblemsOf, which works in stages: an SVG's own findings, then a trial drawing, then a scan
 * for pixels that show something. A stage is reached only when the one before raised nothing, so a
 * picture reports its earliest kind of trouble.
 */
#include "app/common/PictureCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/common/PictureSource.h"
#include "engine/render/Sprite.h"

namespace dh::app {

namespace {

// Large enough that a thin line still covers pixels, small enough to draw every picture quickly.
constexpr float kCheckSide = 256;

std::vector<std::string> ProblemsOf(const PictureSource& source) {
  std::string error;
  std::vector<std::string> found;
  if (const SvgPicture* svg = source.Svg()) {
    for (const SvgPicture::Finding& f : svg->Findings())
      found.push_back("line " + std::to_string(f.line) + ": " + f.message);
    if (!found.empty()) return found;
    const float longest = std::max(svg->ViewWidth(), svg->ViewHeight());
    // The longer side becomes 256 and the other follows in proportion: a 200 x 50 view is drawn at
    // 256 x 64. The floor of 1 keeps a very flat view, such as 1000 x 1, from rounding to no rows.
    const int w = std::max(1, static_cast<int>(std::lround(kCheckSide * svg->ViewWidth() / longest)));
    const int h = std::max(1, static_cast<int>(std::lround(kCheckSide * svg->ViewHeight() / longest)));
    SurfacePtr pixels = source.Draw(w, h, error);
    if (!pixels) return {error};
    if (PictureSource::AllClear(pixels.get())) return {"it draws nothing: every pixel is clear"};
    return {};
  }
  if (!source.IsPng()) return {"it is neither an SVG nor a PNG picture"};
  // The zeros are not used: Draw gives a raster file at its own size.
  SurfacePtr pixels = source.Draw(0, 0, error);
  if (!pixels) return {error};
  if (PictureSource::AllClear(pixels.get())) return {"it draws nothing: every pixel is clear"};
  return {};
}

}  // namespace

Problems CheckPictures(const SceneBuild& build) {
  Problems problems;
  std::set<std::string> seen;  // a file named by several sprites is reported at the first
  for (const std::string& name : build.Assets().Names(Sprite::kAssetKind)) {
    const SceneBuild::AssetFile* named = build.FileOf(Sprite::kAssetKind, name);
    if (!named || !seen.insert(named->file).second) continue;
    std::string error;
    std::unique_ptr<PictureSource> source = PictureSource::Read(build.Content().Root() / named->file, error);
    const std::vector<std::string> found = source ? ProblemsOf(*source) : std::vector<std::string>{error};
    for (const std::string& problem : found)
      problems.Add(named->where, "picture " + named->file + ": " + problem);
  }
  return problems;
}

}  // namespace dh::app
