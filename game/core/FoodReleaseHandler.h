#pragma once

/// The food's own reaction to being let go (eaten when over a mouth), called by the touch router
/// after the prop's release, for props tagged "Food". Found on the prop or its children.
class FoodReleaseHandler {
 public:
  virtual ~FoodReleaseHandler() = default;
  virtual void OnTouchEnded() = 0;
};
