#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// What a doll tells its body: the pose to show, where it stands, its outfit and its fur colour.
class DollBodyPart : public dh::Component {
 public:
  /// Shows the sitting pose (true) or the standing one (false); the doll no longer stands on a floor.
  virtual void DollHasBeenSeated(bool hasBeenSeated) = 0;
  /// The doll has been checked against a floor and stands at height `floorY`.
  virtual void StandOnFloor(float floorY) = 0;
  /// The outfit index the body shows.
  virtual void SetOutfitIndex(int outfitIndex) = 0;
  /// Tints the fur picture drawn beneath outfits.
  virtual void TintFur(dh::Color colour) = 0;
};
