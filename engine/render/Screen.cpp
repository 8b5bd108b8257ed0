/*
 * Derives the interface scale from the real and reference screen sizes.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace dh {

float Screen::UiScale() const {
  if (referenceWidth <= 0 || referenceHeight <= 0) return 1.0f;
  // The tighter axis decides: 1920x800 against 1280x800 gives min(1.5, 1) = 1.
  return std::min(static_cast<float>(width) / referenceWidth, static_cast<float>(height) / referenceHeight);
}

}  // namespace dh
