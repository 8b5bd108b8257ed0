#pragma once
#include "engine/core/Math.h"

namespace dh {

class GameObject;
class World;

/// The object whose collider lies under a screen point, seen through the main camera; null when
/// there is none, or no camera.
GameObject* ObjectUnderScreenPoint(World& world, Vec2 screenPoint);

}  // namespace dh
