#pragma once
#include "engine/core/Component.h"

/// Marks an object as a parent of props in scene data; it has no behaviour of its own.
class Prop_Parent : public dh::Component {
  DH_COMPONENT(Prop_Parent)
};
