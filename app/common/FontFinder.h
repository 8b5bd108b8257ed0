#pragma once
#include <filesystem>
#include <optional>

namespace dh::app {

/// The font that labels are drawn in: the DejaVu sans font of the system (bold where installed,
/// as it reads better on small, bright shapes), or the file named by DH_LABEL_FONT. Looked up at
/// run time, since font folders differ between systems; nothing when none is found.
std::optional<std::filesystem::path> FindLabelFont();

}  // namespace dh::app
