/*
 * Moves an object in a straight line to a resting place beside a surface edge, by elapsed time.
 * The end of a touch copies the edge point and starts the glide, which fixes both ends and the
 * duration once; each fixed step then works out the position from those stored values. _isLerping
 * gates the stepping, and is cleared on arrival or when there is no usable duration.
 */
#include "game/input/Lerp_Behaviour.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/props/ENV_SurfaceEdge.h"

namespace {
constexpr float kGlideDepth = -3;
}

void Lerp_Behaviour::Reflect(dh::Reflector& r) {
  r.field("targetSpeed", targetSpeed);
  r.field("edgeValue", edgeValue);
  r.field("timeTakenDuringLerp", timeTakenDuringLerp);
  r.field("_isLerping", _isLerping);
  r.field("_startPosition", _startPosition);
  r.field("_endPosition", _endPosition);
  r.field("_timeStartedLerping", _timeStartedLerping);
  r.field("overSurfaceEdge", overSurfaceEdge);
  r.field("surfaceEdgeSide", surfaceEdgeSide);
  r.field("GOonSurfaceEdgeCollider", GOonSurfaceEdgeCollider);
  r.field("justBeenChilded", justBeenChilded);
  r.method("OnTouchEnded", &Lerp_Behaviour::OnTouchEnded);
  r.method("StartLerping", &Lerp_Behaviour::StartLerping);
  r.method("CalculateTheLerpSpeed", &Lerp_Behaviour::CalculateTheLerpSpeed);
  r.method("ChildPropToPaw", &Lerp_Behaviour::ChildPropToPaw);
}

void Lerp_Behaviour::OnTouchEnded() {
  if (GOonSurfaceEdgeCollider && overSurfaceEdge > 0)
    if (auto* edge = GOonSurfaceEdgeCollider->GetComponent<ENV_SurfaceEdge>()) {
      edgeValue = edge->edgePosition;
      StartLerping();
    }
  justBeenChilded = false;
}

void Lerp_Behaviour::StartLerping() {
  // Set before CalculateTheLerpSpeed runs, because that call may clear it again to cancel the
  // glide.
  _isLerping = true;
  _timeStartedLerping = static_cast<float>(world().Time().Now());
  _startPosition = transform().Position();
  const auto* collider = gameObject().GetComponent<dh::Collider2D>();
  const float halfWidth = collider ? (collider->Bounds().max.x - collider->Bounds().min.x) / 2 : 0;
  // Keeps the collider's width clear of the edge: with edge x 10 and half width 0.5, side 0 ends
  // at 9.5 and any other side at 10.5.
  const float x = surfaceEdgeSide == 0 ? edgeValue.x - halfWidth : edgeValue.x + halfWidth;
  _endPosition = {x, edgeValue.y, kGlideDepth};
  CalculateTheLerpSpeed();
}

// No height to cover, or no speed to cover it with, gives no glide time: the glide is dropped at
// once and the object stays where it is, instead of dividing by zero or waiting for ever.
void Lerp_Behaviour::CalculateTheLerpSpeed() {
  const float height = _endPosition.y - _startPosition.y;
  const float seconds = targetSpeed != 0 ? std::fabs(height / targetSpeed) : 0;
  // Written as a negated test so that NaN is rejected along with zero; a height of -4.905 at speed
  // -9.81 passes with 0.5 seconds.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    _isLerping = false;
    return;
  }
  timeTakenDuringLerp = seconds;
}

void Lerp_Behaviour::FixedUpdate() {
  if (!_isLerping) return;
  const float t = (static_cast<float>(world().Time().Now()) - _timeStartedLerping) / timeTakenDuringLerp;
  // The last step can overshoot, say t = 1.04, so clamping lands the object exactly on the end.
  transform().SetPosition(dh::Lerp(_startPosition, _endPosition, dh::Clamp(t, 0.0f, 1.0f)));
  if (t >= 1) _isLerping = false;
}
