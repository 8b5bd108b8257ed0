#pragma once
// What a container or the washing machine does to a prop it lays in a slot: only the top prop
// keeps its box on (only it can be touched), the prop's box covers the holder's drop box, and the
// prop is drawn inside the holder rather than as its own group.
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace propslot {

/// Switches the prop's own box on or off; nothing happens for no prop.
void SetTouchable(dh::GameObject* prop, bool touchable);
/// Gives the prop's own box `size` and `offset` (from the prop's pivot).
void CoverBox(dh::GameObject& prop, dh::Vec2 size, dh::Vec2 offset);
/// Switches off the sorting group among the prop's children (the pick-up switches it on again).
void DrawInside(dh::GameObject& prop);

/// The slots of a holder: one reference field each, filled from the first up to `slotsFilled`.
template <class Holder, std::size_t N>
using SlotFields = std::array<dh::Ref<dh::GameObject> Holder::*, N>;

/// The prop in slot `n` (from 1), or null.
template <class Holder, std::size_t N>
dh::GameObject* InSlot(const Holder& holder, const SlotFields<Holder, N>& slots, int n) {
  return n >= 1 && n <= static_cast<int>(N) ? (holder.*slots[static_cast<std::size_t>(n - 1)]).Get()
                                            : nullptr;
}

/// The slot `prop` lies in (from 1), or 0.
template <class Holder, std::size_t N>
int SlotOf(const Holder& holder, const SlotFields<Holder, N>& slots, const dh::GameObject* prop) {
  for (int n = 1; prop && n <= holder.slotsFilled; ++n)
    if (InSlot(holder, slots, n) == prop) return n;
  return 0;
}

/// Lays `prop` in the next slot with `place(prop, n)`; the prop below it can no longer be touched.
template <class Holder, std::size_t N, class Place>
int Fill(Holder& holder, const SlotFields<Holder, N>& slots, dh::GameObject& prop, Place place) {
  const int n = holder.slotsFilled + 1;
  holder.*slots[static_cast<std::size_t>(n - 1)] = &prop;
  holder.slotsFilled = n;
  place(prop, n);
  if (n >= 2) SetTouchable(InSlot(holder, slots, n - 1), false);
  return n;
}

/// Takes the prop in slot `n` out; the props above move down a slot (each laid again with
/// `place`), so that no slot keeps a prop that lies elsewhere, and the new top can be touched.
template <class Holder, std::size_t N, class Place>
void Empty(Holder& holder, const SlotFields<Holder, N>& slots, int n, Place place) {
  for (int above = n; above < holder.slotsFilled; ++above) {
    dh::GameObject* moved = InSlot(holder, slots, above + 1);
    holder.*slots[static_cast<std::size_t>(above - 1)] = moved;
    if (moved) place(*moved, above);
  }
  (holder.*slots[static_cast<std::size_t>(holder.slotsFilled - 1)]).Reset();
  holder.slotsFilled -= 1;
  SetTouchable(InSlot(holder, slots, holder.slotsFilled), true);
}

}  // namespace propslot
