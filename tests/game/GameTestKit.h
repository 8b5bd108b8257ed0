#pragma once
// What game tests share: simulated fingers on the main camera's screen, the camera and touch
// router that fingers need, trigger areas and floors, and a build written in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectIds.h"
#include "engine/scene/SceneBuild.h"
#include "game/core/Vocabulary.h"
#include "game/dolls/ENV_FloorCollider.h"

class Input_Controller;
namespace dh {
class BoxCollider2D;
}

namespace gametest {

/// Fingers on the screen of the main camera. Points are world points at depth 0, turned into screen
/// points with the camera where it stands at the call.
class Fingers {
 public:
  explicit Fingers(dh::World& world) : world_(world) {}
  dh::Vec2 ScreenPoint(dh::Vec2 worldPoint) const;
  void Down(int finger, dh::Vec2 at) { Input().FingerDown(finger, ScreenPoint(at)); }
  void Move(int finger, dh::Vec2 to) { Input().FingerMove(finger, ScreenPoint(to)); }
  void Up(int finger) { Input().FingerUp(finger); }
  dh::Input& Input() const { return world_.System<dh::Input>(); }

 private:
  dh::World& world_;
};

/// The main camera, tagged "MainCamera", at (0, 0, -100); not yet awake.
dh::GameObject* AddMainCamera(dh::World& world);
/// A touch router whose drag area reaches from `xMin` to `xMax` and up to `yMax`; not yet awake.
Input_Controller* AddRouter(dh::World& world, float xMin, float xMax, float yMax);

/// A trigger box of `size` on `object`.
dh::BoxCollider2D* AddTriggerBox(dh::GameObject& object, dh::Vec2 size);
/// A live static trigger named `name` with a tag and a layer and no component of its own.
dh::GameObject* AddTrigger(dh::World& world, const std::string& name, const std::string& tag, int layer,
                           dh::Vec3 position, dh::Vec2 size);
/// A live floor trigger of `level` whose object stands at `position`.
dh::GameObject* AddFloor(dh::World& world, int level, ENV_FloorCollider::FloorCollidesWith collidesWith,
                         dh::Vec3 position, dh::Vec2 size, int layer = Layer::kFloor,
                         const std::string& tag = "Untagged");

/// A live floor trigger of `level` whose floor line is `line` and whose trigger, `width` wide, reaches
/// `depth` below the line (0.1 above it), as the builds' front floors do so that whatever is let go
/// below the line still lands on it.
dh::GameObject* AddDeepFloor(dh::World& world, int level, ENV_FloorCollider::FloorCollidesWith collidesWith,
                             dh::Vec3 line, float width, float depth, int layer = Layer::kFloor,
                             const std::string& tag = "Untagged");

/// A test whose world plays a build written in memory, with every engine and game component type.
class MemoryBuildTest : public ::testing::Test {
 protected:
  /// Opens build `name` from `files` (its build.json and the scene files it names), loads the first
  /// scene and runs one frame of `frame` seconds; the first problem fails the test.
  void Play(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
            double frame);

  /// The component of type T on the object at id path `path`, or null.
  template <class T>
  T* Find(const std::string& path) {
    dh::GameObject* o = world.System<dh::ObjectIds>().Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  dh::World world;

 private:
  dh::ComponentRegistry registry_;
  std::shared_ptr<dh::SceneBuild> build_;
};

}  // namespace gametest

/// Makes a test double answer to the type name of `hook`, so that the game's hook look-ups reach it.
#define GAMETEST_HOOK_DOUBLE(Type, hook)                            \
 public:                                                            \
  std::string_view TypeName() const override {                      \
    return (hook).typeName;                                         \
  }                                                                 \
  std::unique_ptr<::dh::Component> NewOfSameType() const override { \
    return ::dh::MakeComponent<Type>();                             \
  }                                                                 \
                                                                    \
 public:
