#pragma once
#include "engine/core/Reflect.h"

/// The kitchen or laundry machine a door belongs to.
DH_ENUM(MachineType, Oven, Dishwasher, WashingMachine)
