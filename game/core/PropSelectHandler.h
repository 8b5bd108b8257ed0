#pragma once

/// A prop kind's reaction to being picked up (a candy or tray refilling its spot, a delivery box
/// opening, ...). The prop's pick-up calls it on the component its kind flag or tag names.
class PropSelectHandler {
 public:
  virtual ~PropSelectHandler() = default;
  virtual void OnSelect() = 0;
};
