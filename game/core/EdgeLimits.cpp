/*
 * Narrows the camera's range equally at both ends: at ratio 1.78, limits -20 and 20 become -17 and
 * 17.
 */
#include "game/core/EdgeLimits.h"

EdgeLimits EdgeLimits::ForAspectRatio(float left4x3, float right4x3, float aspectRatio) {
  if (aspectRatio <= 1.4f) return {left4x3, right4x3};
  float margin = 5;
  if (aspectRatio <= 1.6f)
    margin = 2;
  else if (aspectRatio <= 1.8f)
    margin = 3;
  return {left4x3 + margin, right4x3 - margin};
}
