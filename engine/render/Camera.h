#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace dh {

class World;

/// An orthographic camera looking along +z from its object's position. Screen points are pixels
/// of the Screen in force, origin at the bottom-left, y up; their z is the distance in front of
/// the camera. The camera does not turn.
class Camera : public Component {
  DH_COMPONENT(Camera)
  float orthographicSize = 5;  ///< half the view height in world units
  Color backgroundColor{0.2f, 0.3f, 0.45f, 1};

  void Reflect(Reflector& r) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The first active camera whose object is tagged "MainCamera", else the first active camera;
  /// null when there is none. "First" is by creation order.
  static Camera* Main(World& world);

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// Half the view width in world units, for the screen in force.
  float HalfWidth() const;
  float Aspect() const;
};

}  // namespace dh
