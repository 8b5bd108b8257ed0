#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/DrawList.h"

namespace dh::app {

/// Draws a frame, at the screen size it was built for, into a picture with SDL's software
/// renderer (no display needed) and writes it as a PNG file, whole or not at all. False with
/// `error` set when it cannot; `report` hears of pictures or fonts that fail to load.
bool WriteFramePng(const DrawList& list, const std::filesystem::path& contentRoot,
                   const std::filesystem::path& file, const std::function<void(const std::string&)>& report,
                   std::string& error);

}  // namespace dh::app
