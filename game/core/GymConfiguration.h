#pragma once
#include "engine/core/Reflect.h"

/// The school gym's set-ups; the play state keeps the current one for the run.
DH_ENUM(gymConfiguration, basketball, gymnastics, football)
