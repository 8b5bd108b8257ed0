/*
 * A world without objects or scenes counts its first frame as 1.
 */
#include <gtest/gtest.h>
#include "engine/core/World.h"
TEST(Smoke, Builds) { dh::World w; w.Frame(); EXPECT_EQ(w.Time().frameCount, 1u); }
