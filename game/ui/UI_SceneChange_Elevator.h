#pragma once
#include "engine/core/Component.h"

/// Kept for scene data that names it; it has no fields and does nothing.
class UI_SceneChange_Elevator : public dh::Component {
  DH_COMPONENT(UI_SceneChange_Elevator)
};
