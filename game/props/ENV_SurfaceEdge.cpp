/*
 * Registers by name the edge point and side a marker holds.
 */
#include "game/props/ENV_SurfaceEdge.h"

void ENV_SurfaceEdge::Reflect(dh::Reflector& r) {
  r.field("edgePosition", edgePosition);
  r.field("thisSide", thisSide);
}
