#pragma once

/// What the touch router calls when a finger lifts that went down on a tappable object (layer 8).
/// The tap dispatcher on such an object implements it; an object without one is not tapped.
class Tappable {
 public:
  virtual ~Tappable() = default;
  virtual void OnTap() = 0;
};
