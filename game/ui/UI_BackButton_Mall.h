#pragma once
#include "engine/core/Component.h"

/// Kept for scene data that names it; it has no fields and does nothing.
class UI_BackButton_Mall : public dh::Component {
  DH_COMPONENT(UI_BackButton_Mall)
};
