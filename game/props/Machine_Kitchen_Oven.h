#pragma once
#include "game/props/Machine_Kitchen.h"

/// The oven: its inside light is on while its door is closed, as any kitchen light is.
class Machine_Kitchen_Oven : public Machine_Kitchen {
  DH_COMPONENT(Machine_Kitchen_Oven)
};
