#pragma once
// What a container or the washing machine does to a prop it lays in a slot: only the top prop
// keeps its box on (only it can be touched), the prop's box covers the holder's drop box, and the
// prop is drawn inside the holder rather than as its own group.
#include "engine/core/Math.h"

namespace dh {
class GameObject;
}

namespace propslot {

/// Switches the prop's own box on or off; nothing happens for no prop.
void SetTouchable(dh::GameObject* prop, bool touchable);
/// Gives the prop's own box `size` and `offset` (from the prop's pivot).
void CoverBox(dh::GameObject& prop, dh::Vec2 size, dh::Vec2 offset);
/// Switches off the sorting group among the prop's children (the pick-up switches it on again).
void DrawInside(dh::GameObject& prop);

}  // namespace propslot
