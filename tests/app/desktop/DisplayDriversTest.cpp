/*
 * Filters lists of SDL video drivers down to a comma-separated list of those worth trying. The
 * given order is kept, "wayland" stays only when its runtime is there, and an empty result means
 * that no driver is left.
 */
#include "app/desktop/DisplayDrivers.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayDriversTest, OnlyDriversThatShowAWindowAreTried) {
  struct Case {
    std::vector<std::string> available;
    bool waylandRuntime;
    std::string list;
  };
  const Case cases[] = {
      {{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"}, true, "x11,wayland,KMSDRM"},
      {{"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"}, false, "x11,KMSDRM"},
      {{"wayland", "x11"}, true, "wayland,x11"},
      {{"offscreen", "dummy"}, true, ""},
      {{"wayland"}, false, ""},
      {{}, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dh::app::DisplayDriverList(c.available, c.waylandRuntime), c.list) << c.list;
}

}  // namespace
