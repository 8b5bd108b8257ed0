/*
 * Maps animator states and transitions to named scene-data fields; argKind and the four argument
 * values are stored separately, and EventArg joins them into one argument when the state ends.
 */
#include "engine/media/AnimatorState.h"

#include "engine/render/Sprite.h"

namespace dh {

void AnimatorState::Reflect(Reflector& r) {
  r.field("name", name);
  r.field("duration", duration);
  r.field("loop", loop);
  r.field("next", next);
  r.field("endEvent", endEvent);
  r.field("argKind", argKind);
  r.field("intArg", intArg);
  r.field("floatArg", floatArg);
  r.field("boolArg", boolArg);
  r.field("stringArg", stringArg);
  r.field("sprite", sprite);
}

void AnimatorTransition::Reflect(Reflector& r) {
  r.field("from", from);
  r.field("to", to);
  r.field("parameter", parameter);
  r.field("condition", condition);
}

}  // namespace dh
