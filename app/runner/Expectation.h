#pragma once
#include <cstdint>
#include <string>

#include "app/runner/Script.h"

namespace dh {
class GameObject;
class World;
}  // namespace dh

namespace dh::app {

/// What checking an expect step found.
struct ExpectResult {
  bool held = false;
  std::string expected;  ///< as the message shows it
  std::string seen;      ///< likewise; says so when the object or its component is missing
};

/// Checks one expect step against the world as it is now. Values are compared the way a scene
/// file would write them; numbers (also inside positions, vectors, colours and lists) agree when
/// they differ by no more than the tolerance, or a float's rounding. A played expect counts the
/// world's media journal from the serial `playedSince` on.
ExpectResult CheckExpect(World& world, const ScriptExpect& expect, uint64_t playedSince = 0);

/// The sorting layer an object is drawn in: its sorting group's, else its first renderer's (the
/// object's own or a child's); `found` is false when it has neither.
std::string SortingLayerOf(const GameObject& object, bool& found);

/// Whether two values as scene files write them agree, numbers within `tolerance`.
bool JsonAgrees(const Json& expected, const Json& seen, float tolerance);

}  // namespace dh::app
