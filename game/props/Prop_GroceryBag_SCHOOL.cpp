/*
 * Reflects the shared bag fields through ReflectBag, then adds randomiseContents.
 */
#include "game/props/Prop_GroceryBag_SCHOOL.h"

void Prop_GroceryBag_SCHOOL::Reflect(dh::Reflector& r) {
  ReflectBag(r);
  r.field("randomiseContents", randomiseContents);
}
