#pragma once
// Floor levels are the numbers that floor triggers carry. A level decides three things about a doll
// or prop resting on it: the sorting layer it is drawn on, its resting depth, and (for dolls) which
// special rules apply (hidden, staircase). Dolls and props share the depth and order arithmetic:
//
//   depth of a settled object = depth base of its level - (order mod 100) / 100
//
// The whole-number part of the depth names the floor band, the fraction mirrors the order in layer,
// so the object settled last (highest order) is also the nearest to the camera within its band.
#include <optional>
#include <string>

/// Turns floor-level codes into sorting layers and depths, and keeps the order-in-layer arithmetic.
class FloorLevels {
 public:
  /// The ranges of doll levels that the settling rules tell apart.
  enum class DollLevelKind {
    Hidden,             ///< -2: out of sight, "HiddenDoll"
    LowerFloor,         ///< 1 .. 7: a doll pushing the trolley does not stand here
    UpperFloor,         ///< 8 .. 36
    Staircase,          ///< 51 .. 53
    StaircaseCrossing,  ///< 54 .. 56: a staircase that leads to the other floor scene
  };

  /// How a doll standing on a level is drawn.
  struct DollFloor {
    DollLevelKind kind;
    std::string sortingLayer;
    float depthBase;
  };

  /// The doll's view of a level, or nothing for an invalid level.
  static std::optional<DollFloor> ForDoll(int level);
  /// The sorting layer of a prop resting on a level (-3 .. 36), or nothing for an invalid level.
  static std::optional<std::string> PropSortingLayer(int level);
  /// Depth base of a prop level: -(level) - 10.
  static float PropDepthBase(int level) { return -static_cast<float>(level) - 10.0f; }
  /// "Floor" followed by the level in two digits, e.g. "Floor07".
  static std::string FloorLayerName(int level);

  /// The depth after taking order `order` in layer: the whole part of z stays, the fraction is
  /// -order / 100.
  static float FrontOrderDepth(float z, int order);
  /// The resting depth on a level with depth base `depthBase`, keeping the order fraction of z.
  static float SettledDepth(float z, float depthBase);
  /// One order step back: the order drops by one, never below 0.
  static int StepBackOrder(int order) { return order > 0 ? order - 1 : 0; }
  /// One depth step back (0.01 further from the camera) for an object whose depth lies inside the
  /// band of floor level `floorLevel`; any other depth (a seat, a staircase, the drawer) is kept.
  static float StepBackDepth(float z, int floorLevel);

  static constexpr int kHiddenDollLevel = -2;
  static constexpr int kLowestFloor = 1;
  static constexpr int kHighestFloor = 36;
  static constexpr int kFirstTrolleyFloor = 8;
  static constexpr int kFirstStaircase = 51;
  static constexpr int kFirstStaircaseCrossing = 54;
  static constexpr int kLastStaircaseCrossing = 56;
  static constexpr int kLowestPropLevel = -3;
  static constexpr float kOrderDepthStep = 0.01f;
};
