#pragma once
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"

namespace dh {

/// A sound: a file, or a tone the front-end synthesises. Shared and immutable once loaded; `name`
/// is its key in the build's sound table.
class AudioClip {
 public:
  static constexpr std::string_view kAssetKind = "sound";

  std::string name;
  std::string file;       ///< sound file inside the content folder; empty plays a tone
  float frequency = 440;  ///< tone pitch in Hz
  float duration = 0.2f;  ///< seconds; for a file its length if known (0: plays until stopped)
  float volume = 1;       ///< 0..1

  bool IsTone() const { return file.empty(); }
  void Reflect(Reflector& r);
};

}  // namespace dh
