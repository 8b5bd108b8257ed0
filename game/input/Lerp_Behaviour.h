#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// Glides its object in a straight line to just beside a surface's edge, covering the height at a
/// fixed vertical speed.
class Lerp_Behaviour : public dh::Component {
  DH_COMPONENT(Lerp_Behaviour)

  float targetSpeed = -9.81f;  ///< vertical speed of the glide, units per second
  dh::Vec2 edgeValue;          ///< the surface edge
  float timeTakenDuringLerp = 3;
  bool _isLerping = false;
  dh::Vec3 _startPosition, _endPosition;
  float _timeStartedLerping = 0;
  float overSurfaceEdge = 0;
  int surfaceEdgeSide = 0;                          ///< 0: end left of the edge, 1: right of it
  dh::Ref<dh::GameObject> GOonSurfaceEdgeCollider;  ///< carries the ENV_SurfaceEdge
  bool justBeenChilded = false;

  void Reflect(dh::Reflector& r) override;
  void FixedUpdate() override;

  void OnTouchEnded();
  void StartLerping();
  void CalculateTheLerpSpeed();
  void ChildPropToPaw() { justBeenChilded = true; }
  bool nothingInTheWay() const { return true; }
};
