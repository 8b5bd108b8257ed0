/*
 * Each press reads FT_active to choose the trigger, then flips it, even without an animator.
 */
#include "game/input/FixedTapable.h"

#include "engine/media/Animator.h"

void FixedTapable::Reflect(dh::Reflector& r) {
  r.field("FT_active", FT_active);
  r.field("myAnimator", myAnimator);
}

void FixedTapable::OnPointerDown() {
  if (myAnimator) myAnimator->SetTrigger(FT_active ? "deactivate" : "activate");
  FT_active = !FT_active;
}
