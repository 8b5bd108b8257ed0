/*
 * Ties a clip's file, tone and loudness settings to scene-data names.
 */
#include "engine/media/AudioClip.h"

namespace dh {

void AudioClip::Reflect(Reflector& r) {
  r.field("file", file);
  r.field("frequency", frequency);
  r.field("duration", duration);
  r.field("volume", volume);
}

}  // namespace dh
